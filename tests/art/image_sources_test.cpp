// The art tools keep their own list of the game's images (tools/art/images.tsv, read by the
// shell script and the contact sheet): it names the image table's rows, in its order.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "assets/image_table.h"

namespace {

// The tab-separated fields of every line that is neither blank nor a comment.
std::vector<std::vector<std::string>> ReadTable(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

TEST(ImageSources, ListTheImageTableWithItsFilesAndScales) {
    const auto rows = ReadTable(std::string(NEBRIX_SOURCE_DIR) + "/tools/art/images.tsv");
    ASSERT_EQ(rows.size(), std::size(ImageTable));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ImageRow& row = ImageTable[i];
        SCOPED_TRACE(row.key);
        // key, source, asset, width, height, scale
        ASSERT_EQ(rows[i].size(), 6u);
        EXPECT_EQ(rows[i][0], row.key);
        EXPECT_EQ("asset::" + rows[i][2], row.path);
        EXPECT_EQ(std::stof(rows[i][5]), row.scale);
    }
}

}  // namespace
