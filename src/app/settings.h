#pragma once

// The two web pages the title menu opens. The project has no web site yet, so both live under
// example.org until it does.
inline constexpr const char* MakerSiteUrl = "https://nebrix.example.org/";
inline constexpr const char* CompanySiteUrl = "https://quillmark.example.org/";
