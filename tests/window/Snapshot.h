// Draws a window into an offscreen image, so that what other programs show
// on the shared test display cannot get into the picture.
#ifndef QUORVA_TEST_SNAPSHOT_H
#define QUORVA_TEST_SNAPSHOT_H

#include <FL/Fl.H>
#include <FL/Fl_Image_Surface.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

class Snapshot {
public:
    explicit Snapshot(Fl_Window* win) : mW(win->w()), mH(win->h()) {
        Fl_Image_Surface surface(mW, mH);
        surface.set_current();
        surface.draw(win);
        mImage.reset(surface.image());
        Fl_Display_Device::display_device()->set_current();
        mPixels = reinterpret_cast<const uchar*>(mImage->data()[0]);
        mDepth = mImage->d();
        if (const char* dump = getenv("QUORVA_SCREENSHOT")) Save(dump);  // for a look by eye
    }
    // The colour at a pixel, as an RGB Fl_Color.
    Fl_Color At(int x, int y) const {
        const uchar* p = mPixels + (y * mW + x) * mDepth;
        return fl_rgb_color(p[0], p[1], p[2]);
    }
    int Count(int x0, int y0, int x1, int y1, Fl_Color rgb) const {
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
                if (At(x, y) == rgb) n++;
        return n;
    }
    int Dark(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) {
                const uchar* p = mPixels + (y * mW + x) * mDepth;
                if (p[0] < 100 && p[1] < 100 && p[2] < 100) n++;
            }
        return n;
    }
    void Save(const char* base) const {
        static int shots = 0;
        FILE* f = fopen((std::string(base) + std::to_string(shots++) + ".ppm").c_str(), "wb");
        if (!f) return;
        fprintf(f, "P6 %d %d 255\n", mW, mH);
        for (int i = 0; i < mW * mH; i++) fwrite(mPixels + i * mDepth, 1, 3, f);
        fclose(f);
    }

private:
    int mW, mH, mDepth = 3;
    std::unique_ptr<Fl_RGB_Image> mImage;
    const uchar* mPixels = nullptr;
};

#endif
