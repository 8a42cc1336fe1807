/*
 * Plays one segment of a WAV file at a time through the default audio output and emits done() when
 * it ends. play() fetches the file from a cache, points a buffer at the wanted bytes and starts a
 * new sink on it. The end can be noticed by the sink's state, by the tail timer or by the
 * watchdog, and all three meet in finish(). playing_ decides whether such a notice still counts.
 * Files and output are kept until closeAll().
 */
#include "sound/qt/sound_devices.h"

#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

#include <algorithm>

namespace ridavez {

namespace {

// How long past its length a sound may go before it is taken as ended anyway.
constexpr int kWatchdogSlackMs = 1000;
constexpr qint64 kMsPerSecond = 1000;

// Sample sizes without a match come back as Unknown, which makes device() refuse the file.
QAudioFormat::SampleFormat sampleFormatFor(int bitsPerSample) {
    switch (bitsPerSample) {
        case 8:
            return QAudioFormat::UInt8;
        case 16:
            return QAudioFormat::Int16;
        case 32:
            return QAudioFormat::Int32;
        default:
            return QAudioFormat::Unknown;
    }
}

}  // namespace

SoundDevices::SoundDevices(const QDir& soundFolder, QObject* parent)
    : QObject(parent), folder_(soundFolder) {
    watchdog_.setSingleShot(true);
    tail_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, &SoundDevices::finish);
    connect(&tail_, &QTimer::timeout, this, &SoundDevices::finish);
}

SoundDevices::~SoundDevices() {
    stopSink();
}

bool SoundDevices::outputReady() {
    // Looked up once and then kept, even when there is no output; only closeAll() makes the next
    // call look again.
    if (!output_) output_ = QMediaDevices::defaultAudioOutput();
    return !output_->isNull();
}

// Loads a file on first use and remembers failures too: a missing or unsupported file is stored as
// an empty entry and not tried again until closeAll(). The returned pointer refers to the cache
// entry, so it must not be used after the cache is cleared.
const SoundDevices::Device* SoundDevices::device(const QString& file) {
    auto found = devices_.find(file);
    if (found != devices_.end()) return found->second ? &*found->second : nullptr;

    std::optional<Device> opened;
    QFile in(folder_.filePath(file));
    if (in.open(QIODevice::ReadOnly)) {
        Device d;
        d.bytes = in.readAll();
        const auto layout = readWavLayout(std::string_view(d.bytes.constData(), d.bytes.size()));
        if (layout && sampleFormatFor(layout->bitsPerSample) != QAudioFormat::Unknown) {
            d.layout = *layout;
            d.format.setSampleRate(layout->sampleRate);
            d.format.setChannelCount(layout->channels);
            d.format.setSampleFormat(sampleFormatFor(layout->bitsPerSample));
            opened = std::move(d);
        }
    }
    const auto& kept = devices_.emplace(file, std::move(opened)).first->second;
    return kept ? &*kept : nullptr;
}

// Replaces the sound in progress without emitting done() for it. When nothing can be played it
// returns with playing_ false and no signal either.
void SoundDevices::play(const QString& file, int fromMs, int toMs) {
    stopSink();
    playing_ = false;
    if (!outputReady()) return;
    const Device* d = device(file);
    if (d == nullptr) return;
    const ByteRange range = segmentBytes(d->layout, fromMs, toMs);
    if (range.length == 0) return;

    // fromRawData does not copy: the segment refers to the cached file's bytes, which must outlive
    // the sink's reading.
    segment_ = QByteArray::fromRawData(d->bytes.constData() + range.offset,
                                       static_cast<qsizetype>(range.length));
    buffer_.setData(segment_);
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(*output_, d->format);
    connect(sink_.get(), &QAudioSink::stateChanged, this, &SoundDevices::onStateChanged);
    sink_->setVolume(volume_);
    // playing_ is still false here, so onStateChanged ignores a state change signalled from within
    // start().
    sink_->start(&buffer_);
    if (sink_->error() != QAudio::NoError) {
        stopSink();
        return;
    }
    // What is really there to hear: a range may run past the end of its file.
    lengthMs_ = static_cast<qint64>(range.length / d->layout.frameBytes()) * kMsPerSecond /
                d->layout.sampleRate;
    playing_ = true;
    started_.start();
    // Covers an output that never reports its end. A segment of 44100 frames at 44100 Hz lasts
    // 1000 ms, so the watchdog fires after 2000 ms.
    watchdog_.start(static_cast<int>(lengthMs_) + kWatchdogSlackMs);
}

void SoundDevices::onStateChanged() {
    if (!sink_ || !playing_) return;
    const QAudio::State state = sink_->state();
    if (state == QAudio::StoppedState) {
        finish();
    } else if (state == QAudio::IdleState) {
        // Everything is handed to the output; wait out what the clock says is still to hear.
        const qint64 left = lengthMs_ - started_.elapsed();
        // If the sink goes idle 420 ms into a 500 ms sound, the tail timer waits the remaining 80
        // ms.
        if (left > 0) {
            tail_.start(static_cast<int>(left));
        } else {
            finish();
        }
    }
}

void SoundDevices::finish() {
    // Several notices may arrive for one sound; the first clears playing_, so done() is emitted
    // once.
    if (!playing_) return;
    playing_ = false;
    watchdog_.stop();
    tail_.stop();
    // Stopping from inside the sink's own signal is not allowed; let the event loop do it.
    QTimer::singleShot(0, this, [this] {
        // A receiver of done() may have started the next sound by now; playing_ is then true and
        // the new sink must be left running.
        if (!playing_) stopSink();
    });
    emit done();
}

void SoundDevices::stopSink() {
    watchdog_.stop();
    tail_.stop();
    if (sink_) {
        // Disconnected first, so that the stop does not come back through onStateChanged as the
        // end of a sound. The sink goes before the buffer is closed, since it reads from it.
        sink_->disconnect(this);
        sink_->stop();
        sink_.reset();
    }
    buffer_.close();
}

void SoundDevices::setVolume(double volume) {
    // Kept as well as applied, so that sinks created later start at the same volume.
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (sink_) sink_->setVolume(volume_);
}

std::optional<double> SoundDevices::playingVolume() const {
    if (!sink_ || !playing_) return std::nullopt;
    return sink_->volume();
}

// The sink must stop before devices_ is cleared, because the segment it plays lies in those bytes.
// Unlike play(), this emits done() for a sound it cuts off, so whoever waits for the end is told.
void SoundDevices::closeAll() {
    const bool wasPlaying = playing_;
    stopSink();
    playing_ = false;
    devices_.clear();
    output_.reset();
    if (wasPlaying) emit done();
}

}  // namespace ridavez
