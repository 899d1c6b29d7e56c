#pragma once
// Sounds loaded from WAV files and played once from their start, several at
// a time. Volume is given in hundredths of a decibel of attenuation: 0 is
// full volume, -10000 silence. Without an audio device the null audio stands
// in: files are still checked, nothing is heard.

#include <cstdint>
#include <memory>
#include <string>

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts the sound from its beginning (restarting it if it still plays).
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // Attenuation in hundredths of a decibel, clamped to -10000..0.
  void SetVolume(int32_t level);
  int32_t GetVolume() const { return volume_; }
  const std::string& Name() const { return name_; }

 protected:
  explicit Sound(std::string name) : name_(std::move(name)) {}
  virtual void VolumeChanged() {}

 private:
  std::string name_;
  int32_t volume_ = 0;
};

using SoundRef = std::shared_ptr<Sound>;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Loads a WAV file. Throws std::runtime_error naming the file when it is
  // missing or not a WAV file.
  virtual SoundRef LoadSound(const std::string& file) = 0;
  // False for the null audio.
  virtual bool Audible() const = 0;
};

// Checks the file like a real device would and returns silent sounds that
// count how often they were played.
class NullAudio : public AudioDevice {
 public:
  SoundRef LoadSound(const std::string& file) override;
  bool Audible() const override { return false; }
};

// A silent sound; Plays() counts Play calls (for tests).
class SilentSound : public Sound {
 public:
  explicit SilentSound(std::string name) : Sound(std::move(name)) {}
  void Play() override { ++plays_; }
  void Stop() override {}
  int Plays() const { return plays_; }

 private:
  int plays_ = 0;
};

// Linear amplitude factor (0..1) of an attenuation level.
double AmplitudeOfLevel(int32_t level);

// The file's path as found (letter case ignored, see record_file_name.h).
// Throws std::runtime_error naming the file unless it exists and starts like
// a WAV file ("RIFF" ... "WAVE").
std::string CheckWavFile(const std::string& file);

// The process-wide audio device: null audio until SetAudio installs another;
// SetAudio(nullptr) returns to it. The caller keeps ownership.
AudioDevice& TheAudio();
void SetAudio(AudioDevice* audio);

// TheAudio().LoadSound(file).
SoundRef LoadSound(const std::string& file);
