/*
 * Opens sound through SDL2_mixer and wraps each loaded WAV in a MixerSound that shares the
 * device's alive flag. OpenAudio tries the candidate drivers in order, stops at the first that
 * both starts SDL audio and opens the mixer, and otherwise returns the null audio. MixerAudio's
 * destructor clears the flag before closing the mixer, so sounds that outlive it make no more
 * mixer calls. Each sound remembers only the last channel it took.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>
#include <stdexcept>

namespace {

// Allocated in OpenAudio; when all channels are busy Mix_PlayChannel returns -1 and that Play
// stays silent.
constexpr int kChannels = 16;

using AliveFlag = std::shared_ptr<bool>;

// One loaded WAV. Each Play takes a free mixer channel, so different sounds
// (and a sound restarted while the last one still fades) mix together.
class MixerSound : public Sound {
 public:
  MixerSound(const std::string& name, Mix_Chunk* chunk, AliveFlag alive)
      : Sound(name), chunk_(chunk), alive_(std::move(alive)) {}
  ~MixerSound() override {
    if (*alive_) {
      Stop();
      Mix_FreeChunk(chunk_);
    }
  }

  void Play() override {
    if (!*alive_) return;
    // Stopping first means one sound holds at most one channel at a time.
    Stop();
    channel_ = Mix_PlayChannel(-1, chunk_, 0);
    // The volume is set on every Play, as the channel may last have carried another sound at
    // another volume.
    if (channel_ >= 0) Mix_Volume(channel_, MixerVolume());
  }

  void Stop() override {
    // The channel may have passed to another chunk after this one ended; checking the chunk and
    // that it is playing keeps Stop from halting a different sound.
    if (*alive_ && channel_ >= 0 && Mix_GetChunk(channel_) == chunk_ && Mix_Playing(channel_))
      Mix_HaltChannel(channel_);
    channel_ = -1;
  }

 protected:
  void VolumeChanged() override {
    if (*alive_ && channel_ >= 0 && Mix_GetChunk(channel_) == chunk_)
      Mix_Volume(channel_, MixerVolume());
  }

 private:
  int MixerVolume() const {
    // Scales the amplitude to the mixer's range and rounds it: an amplitude of 0.5 gives 64 of
    // MIX_MAX_VOLUME's 128.
    return static_cast<int>(std::lround(AmplitudeOfLevel(GetVolume()) * MIX_MAX_VOLUME));
  }

  Mix_Chunk* chunk_;
  AliveFlag alive_;
  int channel_ = -1;
};

class MixerAudio : public AudioDevice {
 public:
  MixerAudio() : alive_(std::make_shared<bool>(true)) {}
  ~MixerAudio() override {
    *alive_ = false;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SoundRef LoadSound(const std::string& file) override {
    std::string path = CheckWavFile(file);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    // The error names the file and carries the mixer's own reason.
    if (!chunk) throw std::runtime_error(file + ": cannot load the sound: " + Mix_GetError());
    return std::make_shared<MixerSound>(file, chunk, alive_);
  }
  bool Audible() const override { return true; }

 private:
  AliveFlag alive_;
};

}  // namespace

namespace {

// SDL's audio drivers worth trying, best first. ALSA and OSS only where the
// system has sound devices: without them their libraries fill the terminal
// with errors. With SDL_AUDIODRIVER set, that choice is taken as it is.
std::vector<std::string> CandidateDrivers() {
  // The single empty entry makes OpenAudio try once without setting the driver hint.
  if (std::getenv("SDL_AUDIODRIVER")) return {""};
  std::vector<std::string> wanted = {"pipewire", "pulseaudio"};
  if (std::filesystem::exists("/dev/snd")) wanted.push_back("alsa");
  if (std::filesystem::exists("/dev/dsp")) wanted.push_back("dsp");
  std::vector<std::string> available;
  // Only the wanted drivers this SDL build offers are kept, in the wanted order; when none is
  // offered the list is empty and OpenAudio logs "no sound device found".
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) available.push_back(SDL_GetAudioDriver(i));
  std::vector<std::string> out;
  for (const std::string& name : wanted)
    if (std::find(available.begin(), available.end(), name) != available.end()) out.push_back(name);
  return out;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudio(const std::function<void(const std::string&)>& log) {
  std::string why = "no sound device found";
  for (const std::string& driver : CandidateDrivers()) {
    if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
      continue;
    }
    // 44100 Hz, 16-bit samples in native order, two channels, 1024 samples per chunk.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      why = Mix_GetError();
      // Audio is shut down again so the next attempt initialises it afresh under its own driver
      // hint.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      continue;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<MixerAudio>();
  }
  if (log) log("No audio device, the game runs without sound (" + why + ")");
  return std::make_unique<NullAudio>();
}
