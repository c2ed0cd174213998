/*
 * Fills one process-wide table of GL ES entry points from SDL, records whether NPOT mipmaps are
 * offered, and counts live contexts in order to number share groups. A new group number starts
 * only when a context appears while none is live, so a number recorded alongside a texture stops
 * matching once every context of its group is gone.
 */
#include "mojo/graphics/gl_api.h"

#include <SDL.h>

#include <cstring>

namespace mojo::gl {
namespace {

Api api;
bool npotMipmaps = false;
unsigned shareGroup = 0;
int liveContexts = 0;

bool HasExtension(const char* extensions, const char* name) {
    if (extensions == nullptr) {
        return false;
    }
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at != nullptr;
         at = std::strstr(at + length, name)) {
        // Only whole space-separated names match, so a longer extension name that begins with the
        // one sought does not count.
        const bool startsWord = at == extensions || at[-1] == ' ';
        const bool endsWord = at[length] == ' ' || at[length] == '\0';
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

}  // namespace

const Api& Gl() {
    return api;
}

bool LoadApi() {
    bool complete = true;
// Every entry is still fetched after one fails; complete only records whether any of them was
// missing.
#define MOJO_GL_LOAD(type, name)                                          \
    api.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
    complete = complete && api.name != nullptr;
    MOJO_GL_FUNCTIONS(MOJO_GL_LOAD)
#undef MOJO_GL_LOAD
    if (!complete) {
        return false;
    }
    const auto* extensions = reinterpret_cast<const char*>(api.GetString(GL_EXTENSIONS));
    npotMipmaps = HasExtension(extensions, "GL_OES_texture_npot");
    return true;
}

bool HasNpotMipmaps() {
    return npotMipmaps;
}

void OnContextCreated() {
    if (liveContexts == 0) {
        ++shareGroup;
    }
    ++liveContexts;
}

void OnContextDestroyed() {
    if (liveContexts > 0) {
        --liveContexts;
    }
}

unsigned CurrentShareGroup() {
    return shareGroup;
}

bool IsShareGroupCurrent(unsigned group) {
    return liveContexts > 0 && group == shareGroup && SDL_GL_GetCurrentContext() != nullptr;
}

}  // namespace mojo::gl
