#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Sets and unsets environment variables for the scope (a null value unsets) and puts back what
// was there before, so that no test leaves the process's environment changed for the next.
class ScopedEnvironment {
public:
    using Changes = std::vector<std::pair<const char*, const char*>>;

    explicit ScopedEnvironment(const Changes& changes) {
        for (const auto& [name, value] : changes) {
            const char* previous = std::getenv(name);
            saved_.emplace_back(
                name, previous != nullptr ? std::optional<std::string>(previous) : std::nullopt);
            Set(name, value);
        }
    }
    ~ScopedEnvironment() {
        // Last change first: a name changed twice gets back its value from before the first.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            Set(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static void Set(const char* name, const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
