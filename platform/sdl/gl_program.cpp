#include "platform/sdl/gl_program.h"

#include <stdexcept>
#include <string>

namespace {

// Matrices arrive in the game's row-vector layout; read as GLSL's
// column-major they are transposed, so M * v computes the row product v * M.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
uniform mat4 uWorldView;
uniform mat4 uProjection;
out vec2 vTexCoord;
out vec4 vColor;
out float vEyeDepth;
void main() {
  vec4 eye = uWorldView * vec4(aPosition, 1.0);
  vec4 clip = uProjection * eye;
  clip.z = 2.0 * clip.z - clip.w;
  gl_Position = clip;
  vTexCoord = aTexCoord;
  vColor = aColor;
  vEyeDepth = eye.z;
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
in float vEyeDepth;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uFogOn;
uniform vec2 uFogRange;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  vec4 c = uTextured != 0 ? texture(uTexture, vTexCoord) : vColor;
  if (uFogOn != 0) {
    float f = clamp((uFogRange.y - vEyeDepth) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    c.rgb = mix(uFogColor, c.rgb, f);
  }
  fragColor = vec4(c.rgb, 1.0);
}
)";

GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

GlProgram BuildGlProgram() {
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  GlProgram p;
  p.program = glCreateProgram();
  glAttachShader(p.program, vs);
  glAttachShader(p.program, fs);
  glLinkProgram(p.program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p.program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p.program, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("shader program does not link: ") + log);
  }
  p.worldView = glGetUniformLocation(p.program, "uWorldView");
  p.projection = glGetUniformLocation(p.program, "uProjection");
  p.fogOn = glGetUniformLocation(p.program, "uFogOn");
  p.fogRange = glGetUniformLocation(p.program, "uFogRange");
  p.fogColor = glGetUniformLocation(p.program, "uFogColor");
  p.textured = glGetUniformLocation(p.program, "uTextured");
  p.sampler = glGetUniformLocation(p.program, "uTexture");
  return p;
}
