#pragma once

// GL ES 2 entry points, fetched through SDL once a context exists. Nothing calls libGLESv2
// directly: the prototypes are switched off so that a direct call cannot link by accident.

#define GL_GLES_PROTOTYPES 0
#include <GLES2/gl2.h>

namespace mojo::gl {

#define MOJO_GL_FUNCTIONS(X)                                       \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                       \
    X(PFNGLATTACHSHADERPROC, AttachShader)                         \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)             \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                             \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                   \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                           \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                               \
    X(PFNGLBUFFERDATAPROC, BufferData)                             \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                       \
    X(PFNGLCLEARPROC, Clear)                                       \
    X(PFNGLCLEARCOLORPROC, ClearColor)                             \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                       \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                       \
    X(PFNGLCREATESHADERPROC, CreateShader)                         \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                       \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                       \
    X(PFNGLDELETESHADERPROC, DeleteShader)                         \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                     \
    X(PFNGLDETACHSHADERPROC, DetachShader)                         \
    X(PFNGLDISABLEPROC, Disable)                                   \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray) \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                         \
    X(PFNGLENABLEPROC, Enable)                                     \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)   \
    X(PFNGLFINISHPROC, Finish)                                     \
    X(PFNGLFLUSHPROC, Flush)                                       \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                             \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                     \
    X(PFNGLGENTEXTURESPROC, GenTextures)                           \
    X(PFNGLGETERRORPROC, GetError)                                 \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                           \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)               \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                         \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                 \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                           \
    X(PFNGLGETSTRINGPROC, GetString)                               \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)             \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                           \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                           \
    X(PFNGLREADPIXELSPROC, ReadPixels)                             \
    X(PFNGLRELEASESHADERCOMPILERPROC, ReleaseShaderCompiler)       \
    X(PFNGLSCISSORPROC, Scissor)                                   \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                         \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                             \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                       \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                       \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                               \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                               \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                             \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)           \
    X(PFNGLVIEWPORTPROC, Viewport)

struct Api {
#define MOJO_GL_DECLARE(type, name) type name = nullptr;
    MOJO_GL_FUNCTIONS(MOJO_GL_DECLARE)
#undef MOJO_GL_DECLARE
};

// The loaded entry points. Valid only while a context made by a Window is current.
const Api& Gl();

// Fetches every entry point for the context that is current now. Returns false (and leaves
// the table unusable) when one is missing.
bool LoadApi();

// Whether the current context offers non-power-of-two textures with mipmaps.
bool HasNpotMipmaps();

// Share groups: the textures of one group are valid in every context of it. A texture made in
// a group that has since ended (every context gone) must not be deleted in a later one.
void OnContextCreated();
void OnContextDestroyed();
unsigned CurrentShareGroup();
bool IsShareGroupCurrent(unsigned group);

}  // namespace mojo::gl
