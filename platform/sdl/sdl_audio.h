#pragma once
// Sound on SDL2_mixer. Without a usable audio device the game stays silent:
// the null audio is returned and `log` is told once why.

#include <functional>
#include <memory>
#include <string>

#include "platform/sound.h"

std::unique_ptr<AudioDevice> OpenAudio(const std::function<void(const std::string&)>& log);
