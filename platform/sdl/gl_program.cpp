/*
 * Compiles the shader pair for a vertex format from the sources below and links them into one
 * program. It returns the program with the locations of the uniforms the device sets, and any
 * compile or link failure throws std::runtime_error carrying the driver's log.
 */
#include "platform/sdl/gl_program.h"

#include <stdexcept>
#include <string>

namespace {

// Matrices arrive in the game's row-vector layout; read as GLSL's
// column-major they are transposed, so M * v computes the row product v * M.
// The fog factor is linear in eye depth, so it is computed per vertex and
// only clamped per pixel: exact, and cheap for a software rasteriser.
const char* kTexturedVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexCoord;
uniform mat4 uWorldView;
uniform mat4 uProjection;
uniform vec2 uFog;
out vec2 vTexCoord;
out float vFog;
void main() {
  vec4 eye = uWorldView * vec4(aPosition, 1.0);
  vec4 clip = uProjection * eye;
  clip.z = 2.0 * clip.z - clip.w;
  gl_Position = clip;
  vTexCoord = aTexCoord;
  vFog = uFog.x + uFog.y * eye.z;
}
)";

// A fog factor of 1 keeps the texture colour and 0 gives the pure fog colour; the texture's alpha
// is dropped and the output alpha is 1.
const char* kTexturedFragment = R"(#version 330 core
in vec2 vTexCoord;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  vec3 c = texture(uTexture, vTexCoord).rgb;
  fragColor = vec4(mix(uFogColor, c, clamp(vFog, 0.0, 1.0)), 1.0);
}
)";

// clip.z = 2z - w maps clip depth 0..w onto GL's -w..w: z = 0 becomes -w, the near plane, and z =
// w stays w, the far plane; the textured shader does the same.
const char* kColoredVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uWorldView;
uniform mat4 uProjection;
uniform vec2 uFog;
out vec3 vColor;
out float vFog;
void main() {
  vec4 eye = uWorldView * vec4(aPosition, 1.0);
  vec4 clip = uProjection * eye;
  clip.z = 2.0 * clip.z - clip.w;
  gl_Position = clip;
  vColor = aColor.rgb;
  vFog = uFog.x + uFog.y * eye.z;
}
)";

const char* kColoredFragment = R"(#version 330 core
in vec3 vColor;
in float vFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(mix(uFogColor, vColor, clamp(vFog, 0.0, 1.0)), 1.0);
}
)";

GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log is cut at 2048 bytes, and the shader is deleted before the throw.
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

GlProgram BuildGlProgram(VertexFormat format) {
  bool textured = format == VertexFormat::Textured;
  GLuint vs = Compile(GL_VERTEX_SHADER, textured ? kTexturedVertex : kColoredVertex);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, textured ? kTexturedFragment : kColoredFragment);
  GlProgram p;
  p.program = glCreateProgram();
  glAttachShader(p.program, vs);
  glAttachShader(p.program, fs);
  glLinkProgram(p.program);
  // Deleting after linking only flags the shaders; they are freed together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p.program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p.program, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("shader program does not link: ") + log);
  }
  // A location is -1 for a name the program lacks, such as uTexture in the colored one, and GL
  // ignores uniform calls at -1.
  p.worldView = glGetUniformLocation(p.program, "uWorldView");
  p.projection = glGetUniformLocation(p.program, "uProjection");
  p.fog = glGetUniformLocation(p.program, "uFog");
  p.fogColor = glGetUniformLocation(p.program, "uFogColor");
  p.sampler = glGetUniformLocation(p.program, "uTexture");
  return p;
}
