#pragma once

namespace mojo {

// The one shader: textured quads tinted by a premultiplied vertex colour, positions in window
// units mapped to clip space by a scale and an offset.
class QuadShader {
public:
    static constexpr unsigned PositionAttribute = 0;
    static constexpr unsigned TexCoordAttribute = 1;
    static constexpr unsigned ColorAttribute = 2;

    // Compiles and links for the current context; a failure is fatal to drawing and is
    // reported once on standard error.
    QuadShader();
    ~QuadShader();
    QuadShader(const QuadShader&) = delete;
    QuadShader& operator=(const QuadShader&) = delete;

    bool IsValid() const { return program_ != 0; }
    void Use() const;

    // Maps (0, 0)..(width, height), y down, onto the whole viewport.
    void SetTarget(float width, float height) const;

private:
    unsigned program_ = 0;
    int transformLocation_ = -1;
    int samplerLocation_ = -1;
    unsigned shareGroup_ = 0;
};

}  // namespace mojo
