#include "Engine/Audio/Voice.h"

#include "Base/Math.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/SoundStream.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace Saltwake::Engine {

namespace {

class SilentVoice final : public Voice {
public:
    explicit SilentVoice(float length) : _length(length) {}

    void Update(const VoiceSettings& settings, float seconds) override {
        _time = settings.Loop ? std::fmod(_time + seconds, _length) : _time + seconds;
    }

    bool IsFinished() const override { return _time >= _length; }

private:
    float _length;
    float _time = 0;
};

/// OpenAL's low-pass is set by its gain at one fixed frequency. Given the gain that a second-order
/// Butterworth filter has there, it rolls off from that filter's cutoff.
float LowPassGain(float cutoff) {
    constexpr float ReferenceFrequency = 5000;
    if (cutoff >= AudioMixer::OpenCutoff) return 1;
    return 1 / std::sqrt(1 + std::pow(ReferenceFrequency / cutoff, 4.0f));
}

/// An OpenAL source, with the buffers that it plays.
class AudibleVoice : public Voice {
public:
    ~AudibleVoice() override {
        alDeleteSources(1, &_source);
        alDeleteFilters(1, &_filter);
        alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    }

protected:
    AudibleVoice(SoundFormat format, ALuint source) : _format(format), _source(source) {
        alGenFilters(1, &_filter);
        alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }

    /// Whether the settings differ from those applied before.
    bool Apply(const VoiceSettings& settings) {
        if (std::exchange(_applied, settings) == settings) return false;
        alSourcef(_source, AL_GAIN, settings.Gain);
        alFilterf(_filter, AL_LOWPASS_GAINHF, LowPassGain(settings.Cutoff));
        alSourcei(_source, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
        SetPan(settings.Pan);
        return true;
    }

    /// Appends the samples to what the source plays, in a buffer that has been played if there is one.
    void Enqueue(std::span<const int16_t> samples) {
        if (_spareBuffers.empty()) {
            alGenBuffers(1, &_buffers.emplace_back());
            _spareBuffers.push_back(_buffers.back());
        }
        const ALuint buffer = _spareBuffers.back();
        _spareBuffers.pop_back();
        alBufferData(buffer, _format.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), _format.SampleRate);
        alSourceQueueBuffers(_source, 1, &buffer);
    }

    void ReclaimPlayedBuffers() {
        for (int left = Query(AL_BUFFERS_PROCESSED); left > 0; --left)
            alSourceUnqueueBuffers(_source, 1, &_spareBuffers.emplace_back());
    }

    int Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    ALuint Source() const { return _source; }

private:
    /// Panning moves the sound between two speakers that stand 30 degrees to either side.
    void SetPan(float pan) {
        constexpr float SpeakerAngle = 30 * Math::DegreesToRadians;
        if (_format.Channels == 1) {
            // OpenAL has a single channel wholly in one speaker only at twice that angle.
            const float angle = 2 * SpeakerAngle * pan;
            alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
            return;
        }
        const ALfloat counterClockwise[] = {SpeakerAngle * std::min(1 - 2 * pan, 1.0f),
                                            -SpeakerAngle * std::min(1 + 2 * pan, 1.0f)};
        alSourcefv(_source, AL_STEREO_ANGLES, counterClockwise);
    }

    SoundFormat _format;
    ALuint _source;
    ALuint _filter = 0;
    std::vector<ALuint> _buffers;
    std::vector<ALuint> _spareBuffers;
    std::optional<VoiceSettings> _applied;
};

class DecodedVoice final : public AudibleVoice {
public:
    DecodedVoice(const AudioClip& clip, ALuint source) : AudibleVoice(clip.Format(), source) {
        Enqueue(clip.Samples());
    }

    void Update(const VoiceSettings& settings, float) override {
        if (Apply(settings)) alSourcei(Source(), AL_LOOPING, settings.Loop);
        if (!std::exchange(_isStarted, true)) alSourcePlay(Source());
    }

    bool IsFinished() const override { return Query(AL_SOURCE_STATE) == AL_STOPPED; }

private:
    bool _isStarted = false;
};

/// Queues a piece a frame until it is a second and a half ahead, which outlasts any loading pause. A
/// worker decodes the pieces; the voice waits for one only where it would otherwise run short.
class StreamedVoice final : public AudibleVoice {
public:
    StreamedVoice(const AudioClip& clip, ALuint source)
        : AudibleVoice(clip.Format(), source), _stream(clip.File()) {}

    void Update(const VoiceSettings& settings, float) override {
        Apply(settings);
        _stream.SetLooping(settings.Loop);
        // Not begun, or run dry. Asked before reclaiming, or starting again could repeat the last piece.
        const bool isIdle = Query(AL_SOURCE_STATE) != AL_PLAYING;
        ReclaimPlayedBuffers();
        int queued = Query(AL_BUFFERS_QUEUED);
        const int wanted = std::clamp(queued + 1, FewestPieces, MostPieces);
        while (queued < wanted && QueuePiece(settings.Loop, /*wait=*/queued < FewestPieces)) ++queued;
        if (isIdle) alSourcePlay(Source());
    }

    bool IsFinished() const override { return _isAtEnd && Query(AL_SOURCE_STATE) != AL_PLAYING; }

private:
    static constexpr int FewestPieces = 3;
    static constexpr int MostPieces = 16;

    /// False where nothing was queued: at the end, or the worker has not made the piece yet.
    bool QueuePiece(bool loop, bool wait) {
        std::optional<SoundStream::Piece> piece = _stream.Front(wait);
        if (piece && piece->IsEnd() && loop) {
            _stream.Pop();
            piece = _stream.Front(wait);
        }
        if (!piece) return false;
        _isAtEnd = piece->IsEnd();
        if (_isAtEnd) return false;
        Enqueue(piece->Samples);
        _stream.Pop();
        return true;
    }

    SoundStream _stream;
    bool _isAtEnd = false;
};

} // namespace

std::unique_ptr<Voice> Voice::CreateAudible(const AudioClip& clip) {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    // A device that mixes fewer sources than the game plays at once (its configuration may say so) has
    // none left: this one then runs silent, and still ends on time.
    if (alGetError() != AL_NO_ERROR) return CreateSilent(clip);
    if (clip.IsStreamed()) return std::make_unique<StreamedVoice>(clip, source);
    return std::make_unique<DecodedVoice>(clip, source);
}

std::unique_ptr<Voice> Voice::CreateSilent(const AudioClip& clip) {
    return std::make_unique<SilentVoice>(clip.Length());
}

} // namespace Saltwake::Engine
