#include "WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>

// Failures show the rectangle's numbers (found by lookup beside the struct).
void PrintTo(const WindowPlacement::Rect& r, std::ostream* os) { *os << r.x << " " << r.y << " " << r.w << " " << r.h; }

namespace {

using Rect = WindowPlacement::Rect;

TEST(WindowPlacement, HoldsTheMinimumSizeAndKeepsTheWindowOnAScreen) {
    const std::vector<Rect> one = {{0, 0, 1600, 1000}};
    const std::vector<Rect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const struct {
        const char* name;
        Rect saved;
        std::vector<Rect> screens;
        Rect fitted;
    } cases[] = {
        {"as saved", {10, 20, 1300, 800}, one, {10, 20, 1300, 800}},
        {"zeros", {0, 0, 0, 0}, one, {0, 0, 800, 600}},
        {"negative size", {5, 5, -300, -1}, one, {5, 5, 800, 600}},
        {"off to the right", {5000, 20, 1300, 800}, one, {300, 20, 1300, 800}},
        {"off above and left", {-2000, -900, 1000, 700}, one, {0, 0, 1000, 700}},
        {"partly off the bottom", {100, 600, 1000, 700}, one, {100, 300, 1000, 700}},
        {"larger than the screen", {-50, -50, 9000, 9000}, one, {0, 0, 1600, 1000}},
        {"huge numbers", {INT_MAX, INT_MIN, INT_MAX, INT_MAX}, one, {0, 0, 1600, 1000}},
        {"screen smaller than the minimum", {0, 0, 1300, 800}, {{0, 0, 640, 480}}, {0, 0, 800, 600}},
        {"on the second screen", {2000, 100, 1000, 700}, two, {2000, 100, 1000, 700}},
        {"mostly on the second screen", {1800, 100, 1000, 700}, two, {1920, 100, 1000, 700}},
        {"on a screen that is gone", {4000, 100, 1000, 700}, two, {920, 100, 1000, 700}},
        {"no screens known", {0, 0, 0, 0}, {}, {0, 0, 800, 600}},
    };
    const WindowPlacement placement(800, 600);
    for (const auto& c : cases) EXPECT_EQ(c.fitted, placement.Fit(c.saved, c.screens)) << c.name;
}

// With no saved numbers the window is left as it is where it fits (the
// window manager places it), and shrunk to the first screen's work area
// where it does not (a window of 1300x800 put the status line and the
// rhyme column off a small screen).
TEST(WindowPlacement, TheFirstStartFitsTheScreensWorkArea) {
    const struct {
        const char* name;
        std::vector<Rect> screens;
        Rect placed;
    } cases[] = {
        {"large screen: as it is", {{0, 0, 1600, 1000}}, {0, 0, 1300, 800}},
        {"1366x768 less a panel", {{0, 0, 1366, 740}}, {33, 0, 1300, 740}},
        {"1024x700", {{0, 0, 1024, 700}}, {0, 0, 1024, 700}},
        {"800x600", {{0, 0, 800, 600}}, {0, 0, 800, 600}},
        {"work area beside a side panel", {{48, 0, 976, 700}, {1024, 0, 1920, 1080}}, {48, 0, 976, 700}},
        {"no screens known", {}, {0, 0, 1300, 800}},
    };
    for (const auto& c : cases) {
        const Rect least = WindowPlacement::LeastSize(800, 600, c.screens);
        EXPECT_EQ(c.placed, WindowPlacement(least.w, least.h).FirstStart({0, 0, 1300, 800}, c.screens)) << c.name;
    }
    // A screen smaller than the minimum lowers it: the window still fits.
    EXPECT_EQ((Rect{0, 0, 640, 480}), WindowPlacement::LeastSize(800, 600, {{0, 0, 640, 480}, {640, 0, 1600, 1000}}));
    EXPECT_EQ((Rect{0, 0, 800, 600}), WindowPlacement::LeastSize(800, 600, {{0, 0, 1600, 1000}}));
}

}  // namespace
