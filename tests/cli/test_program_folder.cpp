// Where orvane-calc finds itself when the system does not say (no /proc in
// a container or a chroot): as the shell found it, never the current folder
// by default, since the letter module is loaded from there.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "../files/file_fixture.h"
#include "cli/program_folder.h"

namespace orvane::cli {
namespace {

using orvane::testing::put;
using orvane::testing::ScratchFolder;

// A tree holding programs named orvane-calc, ROOT standing for its folder:
// bin/ the program; here/ the current folder, with a program of that name
// too; plain/ a file of that name that cannot be run; folder/ a folder of
// that name; linked/ a link to the program in real/.
class ProgramFolderTree : public ::testing::Test {
protected:
    ProgramFolderTree() : root_(std::filesystem::canonical(scratch_.path())) {
        for (const char* folder :
             {"bin", "here", "plain", "folder/orvane-calc", "linked", "real"}) {
            std::filesystem::create_directories(root_ / folder);
        }
        for (const char* program : {"bin/orvane-calc", "here/orvane-calc", "real/orvane-calc"}) {
            put(root_ / program, "#!/bin/sh\n");
            std::filesystem::permissions(root_ / program, std::filesystem::perms::owner_all);
        }
        put(root_ / "plain/orvane-calc", "#!/bin/sh\n");
        std::filesystem::permissions(root_ / "plain/orvane-calc",
                                     std::filesystem::perms::owner_read);
        std::filesystem::create_symlink("../real/orvane-calc", root_ / "linked/orvane-calc");
    }

    // `text` with each ROOT replaced by the tree's folder.
    std::string rooted(std::string text) const {
        for (std::size_t at; (at = text.find("ROOT")) != std::string::npos;) {
            text.replace(at, 4, root_.string());
        }
        return text;
    }

    ScratchFolder scratch_;
    std::filesystem::path root_;
};

std::filesystem::path noSystemPath(std::error_code& error) {
    error = std::make_error_code(std::errc::no_such_file_or_directory);
    return {};
}

TEST_F(ProgramFolderTree, WithoutTheSystemIsFoundAsTheShellFoundIt) {
    const struct {
        const char* name;
        const char* argv0;
        std::optional<std::string> path;
        const char* current;   // "" when unknown
        const char* expected;  // "" when the folder cannot be known
    } cases[] = {
        {"bare name along PATH, not the current folder", "orvane-calc",
         "ROOT/plain:ROOT/folder:ROOT/bin", "ROOT/here", "ROOT/bin"},
        {"bare name on no PATH entry", "orvane-calc", "ROOT/plain:ROOT/real/none", "ROOT/here", ""},
        {"no PATH at all", "orvane-calc", std::nullopt, "ROOT/here", ""},
        {"empty PATH entry: the current folder", "orvane-calc", ":ROOT/bin", "ROOT/here",
         "ROOT/here"},
        {"relative PATH entry", "orvane-calc", "../bin", "ROOT/here", "ROOT/bin"},
        {"relative PATH entry, current folder unknown", "orvane-calc", "../bin:ROOT/plain", "", ""},
        {"link along PATH: the folder of its target", "orvane-calc", "ROOT/linked", "ROOT/here",
         "ROOT/real"},
        {"relative name", "../bin/orvane-calc", "ROOT/real", "ROOT/here", "ROOT/bin"},
        {"relative name, current folder unknown", "../bin/orvane-calc", "ROOT/real", "", ""},
        {"absolute name", "ROOT/bin/orvane-calc", "ROOT/real", "", "ROOT/bin"},
        {"name of nothing", "ROOT/bin/orvane", "ROOT/bin", "ROOT/here", ""},
        {"no name", "", "ROOT/bin", "ROOT/here", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExecutableClues clues{
            .systemPath = noSystemPath,
            .searchPath = c.path ? std::optional(rooted(*c.path)) : std::nullopt,
            .currentFolder = rooted(c.current),
        };
        EXPECT_EQ(programFolder(rooted(c.argv0).c_str(), clues), rooted(c.expected));
    }
}

// The system's word is taken over any name the program was given.
TEST_F(ProgramFolderTree, IsTheSystemsWhenItSays) {
    const std::filesystem::path executable = root_ / "real/orvane-calc";
    const ExecutableClues clues{
        .systemPath = [&](std::error_code&) { return executable; },
        .searchPath = rooted("ROOT/bin"),
        .currentFolder = root_ / "here",
    };
    EXPECT_EQ(programFolder("orvane-calc", clues), root_ / "real");
    EXPECT_EQ(programFolder(nullptr, clues), root_ / "real");
}

}  // namespace
}  // namespace orvane::cli
