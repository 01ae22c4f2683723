#include "platform/desktop/GlRenderer.h"

#include "platform/desktop/Letterbox.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include <cstddef>
#include <limits>
#include <stdexcept>

namespace tormalo {
namespace {

constexpr std::size_t UPLOAD_BYTES_PER_FRAME = 6 << 20;
constexpr std::size_t VERTICES_PER_QUAD = 4;
constexpr std::array<GLushort, 6> QUAD_CORNERS{0, 1, 2, 2, 1, 3};

struct Attribute {
    const char* name;
    GLint count;
    GLenum type;
    GLboolean normalized;
    std::size_t offset;
};

constexpr std::array<Attribute, 3> ATTRIBUTES{{
    {"positionAndUv", 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, x)},
    {"color", 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color)},
    {"pageAndSilhouette", 2, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, page)},
}};

constexpr const char* SHARED_SOURCE = R"(
precision highp float;
varying vec2 uv;
varying vec4 tint;
varying float page;
varying float silhouette;
)";

constexpr const char* VERTEX_SOURCE = R"(
uniform vec2 screenSize;
attribute vec4 positionAndUv;
attribute vec4 color;
attribute vec2 pageAndSilhouette;

void main() {
    gl_Position = vec4((positionAndUv.xy / screenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
    uv = positionAndUv.zw;
    tint = color;
    page = pageAndSilhouette.x;
    silhouette = pageAndSilhouette.y;
}
)";

constexpr const char* FRAGMENT_SOURCE = R"(
uniform sampler2D pages[PAGE_COUNT];

// Leans towards the larger of two mipmaps, which keeps outlines and letters crisp.
const float BIAS = -0.5;

void main() {
    vec4 texel = texture2D(pages[0], uv, BIAS);
#if PAGE_COUNT > 1
    texel = page > 0.5 ? texture2D(pages[1], uv, BIAS) : texel;
#endif
#if PAGE_COUNT > 2
    texel = page > 1.5 ? texture2D(pages[2], uv, BIAS) : texel;
#endif
#if PAGE_COUNT > 3
    texel = page > 2.5 ? texture2D(pages[3], uv, BIAS) : texel;
#endif
    gl_FragColor = mix(texel, texel.aaaa, silhouette) * tint;
}
)";
static_assert(DrawBatch::MAX_PAGES == 4, "The fragment shader has a line for each page");

void attachShader(GLuint program, GLenum kind, const char* body, std::size_t pageCount) {
    const std::string source = fmt::format("#define PAGE_COUNT {}{}{}", pageCount, SHARED_SOURCE, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint makeProgram(std::size_t pageCount, glm::vec2 screenSize) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VERTEX_SOURCE, pageCount);
    attachShader(program, GL_FRAGMENT_SHADER, FRAGMENT_SOURCE, pageCount);
    for (GLuint index = 0; index < ATTRIBUTES.size(); ++index)
        glBindAttribLocation(program, index, ATTRIBUTES[index].name);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> fault{};
        glGetProgramInfoLog(program, fault.size(), nullptr, fault.data());
        throw std::runtime_error(fmt::format("The graphics driver refuses the shaders: {}", fault.data()));
    }
    constexpr std::array<GLint, DrawBatch::MAX_PAGES> UNITS{0, 1, 2, 3};
    glUseProgram(program);
    glUniform1iv(glGetUniformLocation(program, "pages"), static_cast<GLsizei>(pageCount), UNITS.data());
    glUniform2f(glGetUniformLocation(program, "screenSize"), screenSize.x, screenSize.y);
    return program;
}

GLuint makeTexture(bool hasMipmaps) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint makePlainTexture(std::uint32_t texel) {
    const GLuint texture = makeTexture(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &texel);
    return texture;
}

/// Binds a buffer for the vertices, and one with the corners of as many quads as a batch can have.
void bindBuffers() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < DrawBatch::MAX_QUADS; ++quad)
        for (const GLushort corner : QUAD_CORNERS)
            indices.push_back(static_cast<GLushort>(quad * VERTICES_PER_QUAD + corner));
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                 GL_STATIC_DRAW);
}

void pointAttributesAt(std::size_t firstVertex) {
    for (GLuint index = 0; index < ATTRIBUTES.size(); ++index) {
        const Attribute& attribute = ATTRIBUTES[index];
        const std::size_t offset = firstVertex * sizeof(Vertex) + attribute.offset;
        glVertexAttribPointer(index, attribute.count, attribute.type, attribute.normalized, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
    }
}

/// Calls glViewport or glScissor, which count whole pixels from the bottom left.
void setBox(decltype(glViewport)& set, const Rect& area, const Letterbox& letterbox) {
    const glm::ivec2 low = glm::round(area.topLeft());
    const glm::ivec2 high = glm::max(glm::ivec2(glm::round(area.topLeft() + area.size())), low);
    set(low.x, letterbox.surfaceSize.y - high.y, high.x - low.x, high.y - low.y);
}

void setEnabled(GLenum feature, bool isEnabled) {
    (isEnabled ? glEnable : glDisable)(feature);
}

bool hasExtension(std::string_view name) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS))).find(name) != std::string::npos;
}

} // namespace

GlRenderer::GlRenderer(PageLoader& pages, glm::ivec2 screenSize)
    : loader_(pages),
      screenSize_(screenSize),
      canMipmap_(hasExtension("GL_OES_texture_npot")),
      blankTexture_(makePlainTexture(0)) {
    pages_[PageId{}] = {makePlainTexture(0xFFFFFFFF), true};
    bindBuffers();
    for (GLuint index = 0; index < ATTRIBUTES.size(); ++index)
        glEnableVertexAttribArray(index);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
}

bool GlRenderer::uploadSome() {
    loader_.update(false);
    return upload(UPLOAD_BYTES_PER_FRAME);
}

void GlRenderer::uploadAll() {
    loader_.update(true);
    upload(std::numeric_limits<std::size_t>::max());
}

void GlRenderer::render(const DrawList& list, glm::ivec2 surfaceSize) {
    const Letterbox letterbox{screenSize_, surfaceSize};
    setBox(glViewport, letterbox.area(), letterbox);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(list.vertices))), list.vertices.data(),
                 GL_STREAM_DRAW);

    std::size_t firstVertex = 0;
    for (const DrawBatch& batch : list.batches) {
        const bool isComplete = bindPages(batch);
        setEnabled(GL_BLEND, !batch.opaque || !isComplete);
        setEnabled(GL_SCISSOR_TEST, batch.clip.has_value());
        if (batch.clip)
            setBox(glScissor, letterbox.screenToSurface()(*batch.clip), letterbox);
        useProgram(batch.pageCount);
        pointAttributesAt(firstVertex);
        const auto indexCount = static_cast<GLsizei>(batch.quadCount * QUAD_CORNERS.size());
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
        firstVertex += batch.quadCount * VERTICES_PER_QUAD;
    }
}

void GlRenderer::setScreenSize(glm::ivec2 screenSize) {
    screenSize_ = screenSize;
    for (const GLuint program : programs_) {
        if (program != 0) {
            glUseProgram(program);
            glUniform2f(glGetUniformLocation(program, "screenSize"), static_cast<float>(screenSize.x),
                        static_cast<float>(screenSize.y));
        }
    }
}

bool GlRenderer::upload(std::size_t byteBudget) {
    bool hasChanged = false;
    for (const PageId released : loader_.takeReleased()) {
        if (const auto entry = pages_.extract(released)) {
            glDeleteTextures(1, &entry.mapped().texture);
            hasChanged = true;
        }
    }

    auto& deliveries = loader_.deliveries();
    for (std::size_t spent = 0; spent < byteBudget && !deliveries.empty();) {
        PageLoader::Delivery& delivery = deliveries.front();
        spent += uploadRows(delivery, byteBudget - spent);
        if (delivery.level == (canMipmap_ ? delivery.levels.size() : 1)) {
            pages_[delivery.page].hasArrived = true;
            if (delivery.replaces)
                takeOver(*delivery.replaces, delivery.page);
            deliveries.pop_front();
            hasChanged = true;
        }
    }
    return hasChanged;
}

/// The sharper copy's texture goes under the old page's name, which the game draws by.
void GlRenderer::takeOver(PageId page, PageId copy) {
    auto entry = pages_.extract(copy);
    Page& old = pages_[page];
    glDeleteTextures(1, &old.texture);
    old = entry.mapped();
}

/// Returns the number of bytes that it has uploaded: at least a row's.
std::size_t GlRenderer::uploadRows(PageLoader::Delivery& delivery, std::size_t byteBudget) {
    GLuint& texture = pages_[delivery.page].texture;
    if (texture == 0)
        texture = makeTexture(canMipmap_ && delivery.levels.size() > 1);
    glBindTexture(GL_TEXTURE_2D, texture);

    Bitmap& bitmap = delivery.levels[delivery.level];
    const auto level = static_cast<GLint>(delivery.level);
    if (delivery.row == 0)
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    const std::size_t rowBytes = bitmap.rowBytes();
    const int rows = static_cast<int>(std::clamp<std::size_t>(byteBudget / rowBytes, 1, bitmap.size.y - delivery.row));
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, delivery.row, bitmap.size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.row(delivery.row).data());
    delivery.row += rows;
    // The driver holds these rows now. Ours go back at once rather than with the whole level, so that a large page is
    // not held twice for the frames that its hand-over takes.
    bitmap.forgetRowsAbove(delivery.row);
    if (delivery.row == bitmap.size.y) {
        bitmap = {};
        delivery.row = 0;
        ++delivery.level;
    }
    return rows * rowBytes;
}

/// False if a page is not there; a blank one takes its place.
bool GlRenderer::bindPages(const DrawBatch& batch) {
    bool isComplete = true;
    for (GLenum unit = 0; unit < batch.pageCount; ++unit) {
        const auto page = pages_.find(batch.pages[unit]);
        const bool isThere = page != pages_.end() && page->second.hasArrived;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, isThere ? page->second.texture : blankTexture_);
        isComplete &= isThere;
    }
    return isComplete;
}

void GlRenderer::useProgram(std::size_t pageCount) {
    GLuint& program = programs_.at(pageCount - 1);
    if (program == 0)
        program = makeProgram(pageCount, screenSize_);
    glUseProgram(program);
}

} // namespace tormalo
