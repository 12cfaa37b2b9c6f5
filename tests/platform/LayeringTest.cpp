#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

// Reads the source tree's includes and checks that its arrows point one way: the runtime never
// includes the game, the runtime's folders form no cycle, and only the client (and its own tests)
// know the window, GL and ImGui libraries.

namespace cardgame::testing {
namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file;  // relative to the source root, with forward slashes
    std::string path;  // as written between the quotes or angle brackets
};

const std::set<std::string> kSourceExtensions = {".h", ".hpp", ".inl", ".cpp", ".cc"};
const std::vector<std::string> kScannedFolders = {"src", "app", "tests", "bench"};
// The game's folders under src/, and app/ with its sim/ folder as app code includes it.
const std::set<std::string> kGameFolders = {"core",     "store",  "cards", "puzzle", "ads",
                                            "tutorial", "scenes", "app",   "sim"};
const std::vector<std::string> kClientFolders = {"src/platform/client/", "tests/platform/client/"};
const std::regex kWindowLibrary(R"(^(SDL2?/|SDL[._]|GL/|GLES|glad/|epoxy/|KHR/|imgui|backends/imgui))");

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string firstSegment(const std::string& path) {
    return path.substr(0, path.find('/'));
}

// Every #include line of the source files under `folder` (relative to `root`), in path order.
std::vector<Include> includesUnder(const fs::path& root, const std::string& folder) {
    std::vector<Include> out;
    if (!fs::exists(root / folder)) return out;
    static const std::regex line(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.is_regular_file() && kSourceExtensions.contains(entry.path().extension().string()))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        const std::string name = fs::relative(file, root).generic_string();
        std::smatch match;
        for (std::string text; std::getline(in, text);)
            if (std::regex_search(text, match, line)) out.push_back({name, match[1]});
    }
    return out;
}

// Where an include of the runtime lands, as the path below src/: "platform/ui/Text.h" as written,
// "../ui/Text.h" or "Text.h" resolved against the including file's folder.
std::string platformTarget(const fs::path& root, const Include& include) {
    if (startsWith(include.path, "platform/")) return include.path;
    const fs::path beside = (root / include.file).parent_path() / include.path;
    if (!fs::exists(beside)) return include.path;
    return fs::relative(fs::weakly_canonical(beside), fs::weakly_canonical(root / "src")).generic_string();
}

// The runtime's folder a path below src/ lies in ("platform/ui/Text.h" is "ui"); empty when none.
std::string platformFolder(const std::string& path) {
    if (!startsWith(path, "platform/")) return {};
    const std::string rest = path.substr(std::string("platform/").size());
    return rest.find('/') == std::string::npos ? std::string() : firstSegment(rest);
}

std::vector<std::string> gameIncludesOfPlatform(const fs::path& root) {
    std::vector<std::string> out;
    for (const Include& include : includesUnder(root, "src/platform")) {
        const std::string target = platformTarget(root, include);
        if (!startsWith(target, "platform/") && kGameFolders.contains(firstSegment(target)))
            out.push_back(include.file + " includes game code: " + include.path);
    }
    return out;
}

// The first cycle among the runtime's folders, each arrow with one include that makes it; empty
// when the folders form none.
std::string platformFolderCycle(const fs::path& root) {
    std::map<std::string, std::map<std::string, Include>> arrows;  // from -> to -> an example
    for (const Include& include : includesUnder(root, "src/platform")) {
        const std::string from = platformFolder(include.file.substr(std::string("src/").size()));
        const std::string to = platformFolder(platformTarget(root, include));
        if (!from.empty() && !to.empty() && from != to) arrows[from].try_emplace(to, include);
    }

    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string found;
    auto visit = [&](auto& self, const std::string& folder) -> void {
        state[folder] = 1;
        path.push_back(folder);
        for (const auto& [to, example] : arrows[folder]) {
            if (!found.empty()) break;
            if (state[to] == 1) {
                const auto start = std::find(path.begin(), path.end(), to);
                std::vector<std::string> cycle(start, path.end());
                cycle.push_back(to);
                std::string order, because;
                for (size_t i = 0; i < cycle.size(); ++i) {
                    order += (i ? " -> " : "") + cycle[i];
                    if (i + 1 == cycle.size()) continue;
                    const Include& why = arrows[cycle[i]].at(cycle[i + 1]);
                    because += "\n  " + why.file + " includes " + why.path;
                }
                found = "the runtime's folders form a cycle: " + order + because;
            } else if (state[to] == 0) {
                self(self, to);
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    for (const auto& [folder, to] : arrows)
        if (found.empty() && state[folder] == 0) visit(visit, folder);
    return found;
}

std::vector<std::string> windowLibraryIncludes(const fs::path& root) {
    std::vector<std::string> out;
    for (const std::string& folder : kScannedFolders)
        for (const Include& include : includesUnder(root, folder)) {
            const bool client =
                std::any_of(kClientFolders.begin(), kClientFolders.end(),
                            [&](const std::string& c) { return startsWith(include.file, c); });
            if (!client && std::regex_search(include.path, kWindowLibrary))
                out.push_back(include.file + " includes a window, GL or ImGui header: " + include.path);
        }
    return out;
}

std::string lines(const std::vector<std::string>& found) {
    std::string out;
    for (const std::string& f : found) out += "\n  " + f;
    return out;
}

const fs::path kSourceRoot = CARDGAME_SOURCE_DIR;

TEST(Layering, TheRuntimeIncludesNoGameCode) {
    const auto found = gameIncludesOfPlatform(kSourceRoot);
    EXPECT_TRUE(found.empty()) << lines(found);
}

TEST(Layering, TheRuntimesFoldersFormNoCycle) {
    EXPECT_EQ(platformFolderCycle(kSourceRoot), "");
}

TEST(Layering, OnlyTheClientKnowsTheWindowLibraries) {
    const auto found = windowLibraryIncludes(kSourceRoot);
    EXPECT_TRUE(found.empty()) << lines(found);
}

// A small tree with one fault of each kind, so a check that quietly stopped seeing anything fails.
TEST(Layering, EachCheckNamesAPlantedFault) {
    const fs::path root = fs::temp_directory_path() / ("cardgame-layering-" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto plant = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    plant("src/platform/scene/Runtime.h", "#include <vector>\n");
    plant("src/platform/scene/Camera.cpp",
          "#include \"platform/scene/Runtime.h\"\n#include \"platform/input/Screen.h\"\n");
    plant("src/platform/input/Screen.h", "#pragma once\n");
    plant("src/platform/input/Input.cpp", "#include \"../ui/Widget.h\"\n");
    plant("src/platform/ui/Widget.h",
          "  #  include \"platform/scene/Runtime.h\"\n// #include \"platform/input/Screen.h\"\n");
    plant("src/platform/ui/Text.cpp", "#include \"store/Shelf.h\"\n#include \"platform/core/Math.h\"\n");
    plant("src/platform/client/Window.cpp", "#include <SDL.h>\n#include <imgui.h>\n");
    plant("tests/platform/client/WindowTest.cpp", "#include <SDL.h>\n");
    plant("src/store/Shelf.cpp", "#include <GL/gl.h>\n");
    plant("app/PlayCommand.cpp", "#include \"imgui_impl_sdl.h\"\n#include \"platform/client/Client.h\"\n");

    EXPECT_EQ(gameIncludesOfPlatform(root),
              std::vector<std::string>{"src/platform/ui/Text.cpp includes game code: store/Shelf.h"});
    EXPECT_EQ(platformFolderCycle(root),
              "the runtime's folders form a cycle: input -> ui -> scene -> input"
              "\n  src/platform/input/Input.cpp includes ../ui/Widget.h"
              "\n  src/platform/ui/Widget.h includes platform/scene/Runtime.h"
              "\n  src/platform/scene/Camera.cpp includes platform/input/Screen.h");
    EXPECT_EQ(windowLibraryIncludes(root),
              (std::vector<std::string>{
                  "src/store/Shelf.cpp includes a window, GL or ImGui header: GL/gl.h",
                  "app/PlayCommand.cpp includes a window, GL or ImGui header: imgui_impl_sdl.h",
              }));
    fs::remove_all(root);
}

}  // namespace
}  // namespace cardgame::testing
