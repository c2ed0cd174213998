#include "mojo/graphics/quad_shader.h"

#include <string>
#include <string_view>

#include "core/print.h"
#include "mojo/graphics/gl_api.h"

namespace mojo {
namespace {

constexpr const char* VertexSource = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
uniform vec4 uTransform;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPosition * uTransform.xy + uTransform.zw, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vColor = aColor;
}
)";

constexpr const char* FragmentSource = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
}
)";

// Whether a shader compiled or a program linked (`status` of `object`); when not, the GL's log
// is printed after `failure` and the object deleted. Shaders and programs answer alike through
// their own three functions.
bool Succeeded(GLuint object, GLenum status, PFNGLGETSHADERIVPROC getStatus,
               PFNGLGETSHADERINFOLOGPROC getLog, PFNGLDELETESHADERPROC remove,
               const char* failure) {
    GLint ok = GL_FALSE;
    getStatus(object, status, &ok);
    if (ok == GL_TRUE) {
        return true;
    }
    char log[512] = {};
    getLog(object, sizeof log, nullptr, log);
    std::string_view said(log);
    said = said.substr(0, said.find_last_not_of(" \n") + 1);  // GL logs end in a line end
    core::PrintErrorLine(std::string("the quad shader ") + failure + ": " + std::string(said));
    remove(object);
    return false;
}

GLuint Compile(GLenum kind, const char* source) {
    const auto& gl = gl::Gl();
    const GLuint shader = gl.CreateShader(kind);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    if (!Succeeded(shader, GL_COMPILE_STATUS, gl.GetShaderiv, gl.GetShaderInfoLog, gl.DeleteShader,
                   "does not compile")) {
        return 0;
    }
    return shader;
}

}  // namespace

QuadShader::QuadShader() : shareGroup_(gl::CurrentShareGroup()) {
    const auto& gl = gl::Gl();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentSource);
    if (vertex == 0 || fragment == 0) {
        return;
    }
    const GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vertex);
    gl.AttachShader(program, fragment);
    gl.BindAttribLocation(program, PositionAttribute, "aPosition");
    gl.BindAttribLocation(program, TexCoordAttribute, "aTexCoord");
    gl.BindAttribLocation(program, ColorAttribute, "aColor");
    gl.LinkProgram(program);
    // The linked program keeps what it needs. Detached, the shaders go at once instead of with
    // the program; and with the one program made, the compiler's built-in function library
    // (megabytes in Mesa) can go too.
    gl.DetachShader(program, vertex);
    gl.DetachShader(program, fragment);
    gl.DeleteShader(vertex);
    gl.DeleteShader(fragment);
    gl.ReleaseShaderCompiler();
    if (!Succeeded(program, GL_LINK_STATUS, gl.GetProgramiv, gl.GetProgramInfoLog, gl.DeleteProgram,
                   "does not link")) {
        return;
    }
    program_ = program;
    transformLocation_ = gl.GetUniformLocation(program, "uTransform");
    samplerLocation_ = gl.GetUniformLocation(program, "uTexture");
}

QuadShader::~QuadShader() {
    if (program_ != 0 && gl::IsShareGroupCurrent(shareGroup_)) {
        gl::Gl().DeleteProgram(program_);
    }
}

void QuadShader::Use() const {
    const auto& gl = gl::Gl();
    gl.UseProgram(program_);
    gl.Uniform1i(samplerLocation_, 0);
}

void QuadShader::SetTarget(float width, float height) const {
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    gl::Gl().Uniform4f(transformLocation_, 2.0f / width, -2.0f / height, -1.0f, 1.0f);
}

}  // namespace mojo
