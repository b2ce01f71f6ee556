/*
 * Draws a render list with WebGL as textured, tinted quads, using a single shader program. The
 * constructor builds what stays fixed: the program, the index buffer, an empty vertex buffer and a
 * white texel. Draw sets the GL state and walks the commands in order. DrawQuad and DrawText turn
 * each command into corners and texture fractions, and Quad gathers these in vertices_ until the
 * texture changes or the batch is full. Flush then sends the batch, so runs of quads sharing a
 * texture cost one draw call.
 */
#include "platform/web/webgl_renderer.h"

#include <cmath>

#include "platform/screen_quad.h"

namespace platform::web {

namespace {

// Quads per draw call; 4 vertices each keeps every index within 16 bits.
constexpr int kBatchQuads = 8192;

// Positions arrive in drawing-buffer pixels with the origin at the bottom left, as clip space has
// it, so y needs no flip. On an 800 pixel wide screen, x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
const char* const kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColour;
uniform vec2 uScreen;
varying vec2 vUv;
varying vec4 vColour;
void main() {
  vUv = aUv;
  vColour = aColour;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
})";

// The precision line is required: fragment shaders have no default precision for floats. Colour is
// not multiplied by alpha here, because the blend function in Draw does that.
const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColour;
void main() {
  gl_FragColor = texture2D(uTexture, vUv) * vColour;
})";

// Returns 0 on failure, with the shader object already deleted, so the caller only has to test for
// 0.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

WebGlRenderer::WebGlRenderer(text::FontLibrary* fonts) : texts_(fonts) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (vs != 0 && fs != 0) {
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Locations take effect at link time, so they are bound before glLinkProgram. Draw relies on
    // these same numbers 0, 1 and 2.
    glBindAttribLocation(program_, 0, "aPosition");
    glBindAttribLocation(program_, 1, "aUv");
    glBindAttribLocation(program_, 2, "aColour");
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A shader attached to a live program is only marked for deletion and goes away with that
  // program.
  if (vs != 0) glDeleteShader(vs);
  if (fs != 0) glDeleteShader(fs);
  if (program_ == 0) return;
  screenSize_ = glGetUniformLocation(program_, "uScreen");

  std::vector<GLushort> indices;
  indices.reserve(static_cast<std::size_t>(kBatchQuads) * 6);
  for (int q = 0; q < kBatchQuads; ++q) {
    const auto base = static_cast<GLushort>(q * 4);
    // Two triangles split along the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6, 4,
    // 6, 7. The last quad starts at 8191 * 4 = 32764 and ends at index 32767.
    for (GLushort k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(base + k));
  }
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
               indices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kBatchQuads * 4 * sizeof(Vertex)), nullptr,
               GL_DYNAMIC_DRAW);
  // The reserved capacity is also the limit Quad checks before adding four more vertices.
  vertices_.reserve(static_cast<std::size_t>(kBatchQuads) * 4);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  // The default minifying filter expects mipmaps; without this setting the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

// Needs the GL context to be current still, as the deletes act on whichever context is.
WebGlRenderer::~WebGlRenderer() {
  textures_.Clear();
  if (white_ != 0) glDeleteTextures(1, &white_);
  if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_ != 0) glDeleteBuffers(1, &indexBuffer_);
  if (program_ != 0) glDeleteProgram(program_);
}

void WebGlRenderer::Draw(const RenderList& list, std::uint64_t sceneKey, int width, int height) {
  glViewport(0, 0, width, height);
  const Color32 clear = ToColor32(list.clearColor);
  glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (program_ == 0) return;

  textures_.BeginFrame(sceneKey);
  shrunk_.BeginFrame();
  glUseProgram(program_);
  glUniform2f(screenSize_, static_cast<float>(width), static_cast<float>(height));
  glEnable(GL_BLEND);
  // Alpha has its own factors so the canvas stays opaque: a source alpha of 0.5 over 1 gives 0.5 +
  // 1 * 0.5 = 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  // Each pointer call records the array buffer bound at that moment, so vertexBuffer_ must be
  // bound first. The last argument is a byte offset into it.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, r)));

  const Camera& camera = list.camera;
  // With no depth test, list order decides what covers what. Commands whose index is out of range
  // are skipped.
  for (const RenderCommand& command : list.commands) {
    if (command.kind == RenderCommand::Kind::Quad) {
      if (command.index < list.quads.size()) DrawQuad(camera, list.quads[command.index]);
    } else if (command.index < list.texts.size()) {
      DrawText(camera, list.texts[command.index]);
    }
  }
  // The last batch has nothing after it to trigger its drawing.
  Flush();
}

void WebGlRenderer::Quad(GLuint texture, const Vec2 (&screen)[4], const Vec2 (&uv)[4],
                         Color32 tint) {
  // One NaN or infinite corner drops the whole quad, keeping vertices_ a multiple of four.
  for (int i = 0; i < 4; ++i) {
    if (!Finite(screen[i]) || !Finite(uv[i])) return;
  }
  // Flush binds batchTexture_, so the pending quads must go out before it is replaced. Textures A,
  // A, B make two batches.
  if (texture != batchTexture_ || vertices_.size() + 4 > vertices_.capacity()) Flush();
  batchTexture_ = texture;
  for (int i = 0; i < 4; ++i) {
    vertices_.push_back(
        {screen[i].x, screen[i].y, uv[i].x, uv[i].y, tint.r, tint.g, tint.b, tint.a});
  }
}

void WebGlRenderer::Flush() {
  if (vertices_.empty()) return;
  // Bound here rather than when the batch began, since other textures may have been bound while
  // quads were gathering.
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                  vertices_.data());
  // Four vertices become six indices: 12 vertices are 3 quads, drawn with 18 indices.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                 nullptr);
  vertices_.clear();
}

void WebGlRenderer::DrawQuad(const Camera& camera, const RenderQuad& quad) {
  const Color32 tint = ToColor32(quad.tint);
  if (tint.a == 0) return;
  Vec2 screen[4];
  ProjectQuad(camera, quad, screen);
  const Rect& r = quad.uv;
  const Vec2 uv[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
  const Picture* picture = quad.picture;
  if (picture != nullptr && quad.filter == FilterMode::Bilinear) {
    // Corners 0 and 2 are opposite, which gives the quad's extent on screen. The coordinates in uv
    // are fractions, so they hold for a shrunk picture as well.
    picture =
        &shrunk_.For(*picture, ShrunkPictures::TexelsPerPixel(*picture, r, screen[0], screen[2]));
  }
  // A quad without a picture samples the white texel, leaving just its tint.
  const GLuint texture = picture == nullptr ? white_ : textures_.Get(*picture);
  if (texture != 0) Quad(texture, screen, uv, tint);
}

void WebGlRenderer::DrawText(const Camera& camera, const RenderText& run) {
  const Color32 tint = ToColor32(run.color);
  for (const sdl::PlacedGlyph& g : texts_.Place(camera, run)) {
    const GLuint texture = textures_.Get(*g.atlas);
    if (texture == 0) continue;
    const float pw = static_cast<float>(g.atlas->Width());
    const float ph = static_cast<float>(g.atlas->Height());
    // Atlas texels become fractions: a glyph at x = 64, 16 wide, in a 256 wide atlas spans 0.25 to
    // 0.3125.
    const float u0 = static_cast<float>(g.source.x) / pw;
    const float v0 = static_cast<float>(g.source.y) / ph;
    const float u1 = static_cast<float>(g.source.x + g.source.width) / pw;
    const float v1 = static_cast<float>(g.source.y + g.source.height) / ph;
    const Vec2 screen[4] = {{g.x0, g.y0}, {g.x1, g.y0}, {g.x1, g.y1}, {g.x0, g.y1}};
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    Quad(texture, screen, uv, tint);
  }
}

}  // namespace platform::web
