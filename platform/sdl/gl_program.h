#pragma once
// The one shader pair of the GL device: the fixed pipeline the game draws
// with (transform, one modulating texture stage or vertex colour, linear fog
// by eye-space depth), and the locations of its inputs.

#include "platform/sdl/gl_api.h"

struct GlProgram {
  GLuint program = 0;
  GLint worldView = -1;   // mat4, world * view
  GLint projection = -1;  // mat4, depth 0..w mapped to GL's -w..w in the shader
  GLint fogOn = -1;       // int
  GLint fogRange = -1;    // vec2 start, end
  GLint fogColor = -1;    // vec3
  GLint textured = -1;    // int: 1 sample the texture, 0 use the vertex colour
  GLint sampler = -1;

  static constexpr GLuint kPosition = 0;
  static constexpr GLuint kTexCoord = 1;
  static constexpr GLuint kColor = 2;
};

// Compiles and links the program; throws std::runtime_error with the
// compiler's log on failure.
GlProgram BuildGlProgram();
