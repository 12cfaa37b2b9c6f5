#include "SceneShot.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace cardgame::testing {

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

Vec3 Png::at(Vec2 point) const {
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    const unsigned char* p = data.get() + (static_cast<size_t>(y) * width + x) * 3;
    return Vec3(p[0], p[1], p[2]) / 255.0f;
}

Vec3 Png::mean(Vec2 point, int radius) const {
    Vec3 sum(0);
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const Vec2 p = point + Vec2(dx, dy);
            if (!contains(p)) continue;
            sum += at(p);
            ++n;
        }
    return n ? sum / static_cast<float>(n) : Vec3(0);
}

Png renderScene(int scene, const std::filesystem::path& dir, const std::string& name, int frames,
                Display display) {
    std::filesystem::create_directories(dir);
    const auto png = dir / (name + ".png"), log = dir / (name + ".log");
    std::filesystem::remove(png);
    // Mesa and the desktop bus keep allocations for the life of the process; the leak check is for
    // our code, which the other tests cover. No sound card is needed either.
    const std::string run = std::string(CARDGAME_EXECUTABLE) + " play --scene " + std::to_string(scene) +
                            " --data-dir " + (dir / "data").string() + " --screenshot " + png.string() +
                            " --frames " + std::to_string(frames) + " > " + log.string() + " 2>&1";
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy " +
        (display == Display::Virtual ? std::string("xvfb-run -a -s \"-screen 0 1280x720x24\" ")
                                     : std::string("SDL_VIDEODRIVER=offscreen ")) +
        run;
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command << "\n" << readAll(log);
    std::printf("%s", readAll(log).c_str());
    Png image;
    int channels = 0;
    image.data = {stbi_load(png.string().c_str(), &image.width, &image.height, &channels, 3),
                  stbi_image_free};
    EXPECT_NE(image.data, nullptr) << "no screenshot was written\n" << readAll(log);
    return image;
}

}  // namespace cardgame::testing
