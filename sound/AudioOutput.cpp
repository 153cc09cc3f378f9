/*
 * Pulls sound from a Source on a thread of the output's own: FluidSynth's driver thread for a
 * device, a plain loop for the unpaced one. Both Open methods call Close first, so an output can
 * be opened again, and both Close methods join the thread before returning.
 */
#include "AudioOutput.h"

#include "TuneSynth.h"

#include <fluidsynth.h>

std::string DeviceOutput::Open(double sampleRate, Source source) {
    Close();
    // Set before a driver exists, because its thread may enter Callback before
    // new_fluid_audio_driver2 returns.
    mSource = std::move(source);
    for (const std::string& driver : mConfig.drivers) {
        fluid_settings_t* settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
        fluid_settings_setstr(settings, "audio.driver", driver.c_str());
        for (const auto& [name, value] : mConfig.strings) {
            fluid_settings_setstr(settings, name.c_str(), value.c_str());
        }
        fluid_audio_driver_t* opened = new_fluid_audio_driver2(settings, Callback, this);
        if (opened) {
            mSettings = settings;
            mDriver = opened;
            return "";
        }
        delete_fluid_settings(settings);
    }
    mSource = nullptr;
    std::string tried;
    for (const std::string& driver : mConfig.drivers) {
        tried += (tried.empty() ? "" : ", ") + driver;
    }
    return "Cannot play the tune: no sound device could be opened (tried " + tried + ").";
}

void DeviceOutput::Close() {
    if (mDriver) {
        delete_fluid_audio_driver(static_cast<fluid_audio_driver_t*>(mDriver));  // joins its thread
        // The settings must outlive the driver made from them, so they go second.
        delete_fluid_settings(static_cast<fluid_settings_t*>(mSettings));
        mDriver = mSettings = nullptr;
    }
    mSource = nullptr;
}

int DeviceOutput::Callback(void* data, int frames, int, float*[], int nout, float* out[]) {
    auto* self = static_cast<DeviceOutput*>(data);
    if (nout < 2) {
        return FLUID_FAILED;
    }
    self->mSource(frames, out[0], out[1]);
    return FLUID_OK;
}

std::string UnpacedOutput::Open(double, Source source) {
    Close();
    // Raised before the thread starts, or its loop could end at once.
    mRunning = true;
    mThread = std::thread([this, source = std::move(source)] {
        std::vector<float> left(mBlock), right(mBlock);
        while (mRunning) {
            source(mBlock, left.data(), right.data());
        }
    });
    return "";
}

void UnpacedOutput::Close() {
    // The loop looks at the flag between blocks, so join waits for the block in hand; Close must
    // not be called from within `source`.
    mRunning = false;
    if (mThread.joinable()) {
        mThread.join();
    }
}
