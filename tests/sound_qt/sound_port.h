#pragma once

// The headless port with real sound and a real clock: sounds go to the player devices,
// pump() runs Qt's events, sleepMs() sleeps. So the engine's sound calls can be timed
// against a real audio output, or against none.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTime>

#include "model/headless_port.h"
#include "sound/qt/sound_devices.h"

namespace ridavez::testing {

class SoundPort : public HeadlessPort {
  public:
    explicit SoundPort(SoundDevices& devices) : devices_(devices) { clock_.start(); }

    std::int64_t tickCount() override { return clock_.elapsed(); }
    double timer() override { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }
    void pump() override { QCoreApplication::processEvents(); }
    void sleepMs(int milliseconds) override { QThread::msleep(milliseconds); }

    void playSoundSegment(const std::string& file, int fromMs, int toMs) override {
        devices_.play(QString::fromStdString(file), fromMs, toMs);
    }
    bool soundPlaying() override { return devices_.playing(); }
    void closeSoundDevices() override { devices_.closeAll(); }

  private:
    SoundDevices& devices_;
    QElapsedTimer clock_;
};

}  // namespace ridavez::testing
