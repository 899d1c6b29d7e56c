#pragma once
// The shader pairs of the GL device, one per vertex format: the fixed
// pipeline the game draws with (transform; one texture modulating plain
// white, or the vertex colour; linear fog by eye-space depth), and the
// locations of their inputs.

#include "platform/sdl/gl_api.h"
#include "platform/vertex.h"

struct GlProgram {
  GLuint program = 0;
  GLint worldView = -1;   // mat4, world * view
  GLint projection = -1;  // mat4, depth 0..w mapped to GL's -w..w in the shader
  GLint fog = -1;         // vec2: fog factor = x + y * eye depth (1 far from fog)
  GLint fogColor = -1;    // vec3
  GLint sampler = -1;     // textured format only

  static constexpr GLuint kPosition = 0;
  static constexpr GLuint kTexCoord = 1;
  static constexpr GLuint kColor = 2;
};

// Compiles and links the program of a vertex format; throws
// std::runtime_error with the compiler's log on failure.
GlProgram BuildGlProgram(VertexFormat format);
