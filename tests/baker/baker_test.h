#pragma once

#include "baker/bake.h"
#include "baker/sound/programs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace veyla::baker {

/// A content folder with a small palette, and a folder to bake it to.
class BakerTest : public testing::Test {
protected:
    BakerTest() { Put("art/palette.json", R"({"red": ["#800000", "#ff0000"], "blue": ["#000080", "#0000ff"]})"); }

    void Put(const std::string& path, std::string_view bytes) const { WriteFile(content / path, bytes); }

    /// Bakes, expecting no errors, and gives the sources that were baked anew.
    std::vector<std::string> BakeCleanly() const {
        const BakeReport report = Bake(content, baked);
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report.baked;
    }

    Scratch scratch;
    fs::path content = scratch.PathOf("content");
    fs::path baked = scratch.PathOf("baked");
};

} // namespace veyla::baker
