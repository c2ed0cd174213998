/* The floors under any game on this stack: an 800x600 window with an OpenGL ES 2 context made
 * the way the game makes its own, an open OpenAL device and context, and a loop that clears to
 * dark grey, swaps (interval 1) and sleeps out the rest of each 1/60 s.
 *   baseline_window           "Baseline": loads nothing and draws nothing, so its start-up,
 *                             CPU and memory are what the libraries alone cost.
 *   baseline_window --sprite  "Sprite floor": also compiles one textured-quad shader, uploads
 *                             one 64x64 RGBA texture and draws it, alpha-blended, each frame:
 *                             the least a sprite game can draw. Mesa's software renderer spends
 *                             most of a game's memory above the bare window on its first shader
 *                             and texture, so a game's own memory is judged above this floor.
 * Escape or closing the window ends it. */
#include <AL/al.h>
#include <AL/alc.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <string.h>

enum { WindowWidth = 800, WindowHeight = 600, TextureSide = 64, SpriteSide = 128 };

static const char* const VertexSource =
    "attribute vec2 aPosition;\n"
    "attribute vec2 aTexCoord;\n"
    "varying vec2 vTexCoord;\n"
    "void main() {\n"
    "    gl_Position = vec4(aPosition, 0.0, 1.0);\n"
    "    vTexCoord = aTexCoord;\n"
    "}\n";

static const char* const FragmentSource =
    "precision mediump float;\n"
    "uniform sampler2D uTexture;\n"
    "varying vec2 vTexCoord;\n"
    "void main() {\n"
    "    gl_FragColor = texture2D(uTexture, vTexCoord);\n"
    "}\n";

static GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, NULL);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok == GL_TRUE ? shader : 0;
}

/* Makes the shader and the texture current and the quad's vertices the attributes' source;
 * returns 0 when the shader does not build. */
static int SetUpSprite(void) {
    /* x, y, u, v of a SpriteSide-pixel square in the window's middle, as a strip; static,
     * because the GL reads client-side vertices at every draw. */
    const GLfloat w = (GLfloat)SpriteSide / WindowWidth;
    const GLfloat h = (GLfloat)SpriteSide / WindowHeight;
    const GLfloat corners[] = {-w, -h, 0.0f, 1.0f, w, -h, 1.0f, 1.0f,
                               -w, h,  0.0f, 0.0f, w, h,  1.0f, 0.0f};
    static GLfloat quad[sizeof corners / sizeof corners[0]];
    memcpy(quad, corners, sizeof corners);
    static GLubyte pixels[TextureSide * TextureSide * 4];
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentSource);
    if (vertex == 0 || fragment == 0) {
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aTexCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        return 0;
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);

    /* A checkerboard of opaque orange and half-transparent white, so that blending has work. */
    for (int y = 0; y < TextureSide; ++y) {
        for (int x = 0; x < TextureSide; ++x) {
            GLubyte* pixel = pixels + (y * TextureSide + x) * 4;
            const int orange = ((x / 8) + (y / 8)) % 2;
            const GLubyte texel[4] = {255, orange ? 128 : 255, orange ? 0 : 255,
                                      orange ? 255 : 128};
            memcpy(pixel, texel, sizeof texel);
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TextureSide, TextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);

    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), quad);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), quad + 2);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return 1;
}

int main(int argc, char** argv) {
    const int sprite = argc > 1 && strcmp(argv[1], "--sprite") == 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow(sprite ? "Sprite floor" : "Baseline", SDL_WINDOWPOS_CENTERED,
                         SDL_WINDOWPOS_CENTERED, WindowWidth, WindowHeight, SDL_WINDOW_OPENGL);
    if (window == NULL) {
        return 1;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == NULL) {
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    if (sprite && !SetUpSprite()) {
        return 1;
    }
    ALCdevice* device = alcOpenDevice(NULL);
    ALCcontext* sound = device != NULL ? alcCreateContext(device, NULL) : NULL;
    if (sound != NULL) {
        alcMakeContextCurrent(sound);
    }

    const Uint64 rate = SDL_GetPerformanceFrequency();
    const Uint64 period = rate / 60;
    Uint64 next = SDL_GetPerformanceCounter() + period;
    for (int running = 1; running;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT ||
                (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)) {
                running = 0;
            }
        }
        glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        if (sprite) {
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        SDL_GL_SwapWindow(window);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) {
            SDL_Delay((Uint32)((next - now) * 1000 / rate));
            next += period;
        } else {
            next = now + period;
        }
    }

    alcMakeContextCurrent(NULL);
    if (sound != NULL) {
        alcDestroyContext(sound);
    }
    if (device != NULL) {
        alcCloseDevice(device);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
