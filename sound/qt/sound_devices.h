#pragma once

// The player devices: one per sound file, each opened when its file is first played and
// kept until closeAll(). A segment plays through Qt Multimedia without blocking; its end
// is reported through the event loop, which the game's waits keep running. With no audio
// output, or a file that is missing or not plain PCM, nothing plays and nothing waits.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>

#include "sound/wav_file.h"

class QAudioSink;

namespace ridavez {

class SoundDevices : public QObject {
    Q_OBJECT

  public:
    explicit SoundDevices(const QDir& soundFolder, QObject* parent = nullptr);
    ~SoundDevices() override;

    // Starts the range of the file and returns at once; a sound still playing stops.
    void play(const QString& file, int fromMs, int toMs);
    // From the start of the last sound until its end is reported.
    bool playing() const { return playing_; }
    // Stops the sound and forgets the files and the output.
    void closeAll();
    // The loudness of the game's own output, 0 (silent) to 1 (as recorded): this sound and
    // every later one. The system's volume is the player's and is never touched.
    void setVolume(double volume);
    double volume() const { return volume_; }
    // The loudness the sound playing now is set to; none when nothing plays.
    std::optional<double> playingVolume() const;

  signals:
    // The last sound has ended (or was stopped before its end).
    void done();

  private:
    struct Device {
        QByteArray bytes;
        WavLayout layout;
        QAudioFormat format;
    };

    const Device* device(const QString& file);
    bool outputReady();
    void stopSink();
    void onStateChanged();
    void finish();

    QDir folder_;
    std::map<QString, std::optional<Device>> devices_;
    std::optional<QAudioDevice> output_;
    std::unique_ptr<QAudioSink> sink_;
    QByteArray segment_;
    QBuffer buffer_;
    QElapsedTimer started_;
    qint64 lengthMs_ = 0;
    // Ends a sound whose output never says it has drained.
    QTimer watchdog_;
    // The output may report its buffer drained before the last samples are heard.
    QTimer tail_;
    bool playing_ = false;
    double volume_ = 1.0;
};

}  // namespace ridavez
