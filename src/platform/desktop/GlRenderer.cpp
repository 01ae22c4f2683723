#include "platform/desktop/GlRenderer.h"

#include "platform/desktop/Letterbox.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace tormalo {
namespace {

constexpr std::size_t UPLOAD_BYTES_PER_FRAME = 6 << 20;
constexpr std::size_t VERTICES_PER_QUAD = 4;
constexpr std::array<GLushort, 6> QUAD_CORNERS{0, 1, 2, 2, 1, 3};

/// A box is drawn again in cells of this many pixels a side, the software renderer's tiles, so that each cell leaves
/// out what it does not show; neighbouring cells that draw the same quads are drawn together.
constexpr int CELL = 64;

constexpr std::uint8_t OPAQUE_TINT = 255;

/// The software renderer takes a block of 64 KiB for each draw call that follows a change of page, blending or
/// program, and holds them until it has drawn what it was given and the next frame begins; a popup's first frames make
/// 300 to 500 such changes, and took 10 to 18 MiB. So it is made to draw what it holds after this many, a clear of a
/// part of the screen counted as one. Only letting it begin would not do: it takes a new scene of 1 MiB for good while
/// the last is still being drawn.
constexpr int STATE_CHANGES_PER_SCENE = 32;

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
    {"silhouette", 1, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, silhouette)},
}};

constexpr const char* QUAD_VERTEX_SOURCE = R"(
uniform vec2 screenSize;
attribute vec4 positionAndUv;
attribute vec4 color;
attribute float silhouette;
varying vec2 uv;
varying vec4 tint;
varying float shapeOnly;

void main() {
    gl_Position = vec4((positionAndUv.xy / screenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
    uv = positionAndUv.zw;
    tint = color;
    shapeOnly = silhouette;
}
)";

constexpr const char* QUAD_FRAGMENT_SOURCE = R"(
precision highp float;
uniform sampler2D page;
varying vec2 uv;
varying vec4 tint;
varying float shapeOnly;

// Each pixel samples one mipmap, since a software renderer pays a third more for blending two. Leaning towards the larger
// keeps outlines and letters crisp: a picture is drawn from its page itself until it is shown at half its size.
const float BIAS = -0.5;

void main() {
    vec4 texel = texture2D(page, uv, BIAS);
    gl_FragColor = mix(texel, texel.aaaa, shapeOnly) * tint;
}
)";

/// For quads that are neither tinted nor cut out, from pages without mipmaps, and for the kept frame: the software
/// renderer fills a tenth faster what it samples once and does nothing more with.
constexpr const char* PLAIN_FRAGMENT_SOURCE = R"(
precision highp float;
uniform sampler2D page;
varying vec2 uv;

void main() {
    gl_FragColor = texture2D(page, uv);
}
)";

/// Takes the kept frame to the surface texel for pixel.
constexpr const char* COPY_VERTEX_SOURCE = R"(
attribute vec4 positionAndUv;
varying vec2 uv;

void main() {
    gl_Position = vec4(positionAndUv.xy, 0.0, 1.0);
    uv = positionAndUv.zw;
}
)";

/// The surface's corners in the driver's terms, with the kept frame's.
constexpr std::array<Vertex, VERTICES_PER_QUAD> COPY_CORNERS{{
    {-1, 1, 0, 1, {}, 0, {}},
    {1, 1, 1, 1, {}, 0, {}},
    {-1, -1, 0, 0, {}, 0, {}},
    {1, -1, 1, 0, {}, 0, {}},
}};

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint makeProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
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
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "page"), 0);
    return program;
}

GLuint makeTexture(GLint minifying, GLint magnifying = GL_LINEAR) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint makePlainTexture(std::uint32_t texel) {
    const GLuint texture = makeTexture(GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &texel);
    return texture;
}

GLuint makeBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    return buffer;
}

void pointAttributesAt(std::size_t firstVertex) {
    for (GLuint index = 0; index < ATTRIBUTES.size(); ++index) {
        const Attribute& attribute = ATTRIBUTES[index];
        const std::size_t offset = firstVertex * sizeof(Vertex) + attribute.offset;
        glVertexAttribPointer(index, attribute.count, attribute.type, attribute.normalized, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
    }
}

/// Calls glScissor for a box of the frame whose top left corner lies at `corner` of a target of `height`: the driver
/// counts from the bottom left.
void setScissor(const PixelBox& box, glm::ivec2 corner, int height) {
    glScissor(corner.x + box.low.x, height - corner.y - box.high.y, box.high.x - box.low.x, box.high.y - box.low.y);
}

void setEnabled(GLenum feature, bool isEnabled) {
    (isEnabled ? glEnable : glDisable)(feature);
}

bool hasExtension(std::string_view name) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS))).find(name) != std::string::npos;
}

} // namespace

std::optional<QuadShape> QuadShape::of(const Vertex* corners, glm::vec2 scale) {
    const auto at = [&](int corner) { return glm::vec2(corners[corner].x, corners[corner].y) * scale; };
    const auto uvAt = [&](int corner) { return glm::vec2(corners[corner].u, corners[corner].v); };
    const glm::mat2 sides(at(1) - at(0), at(2) - at(0));
    constexpr float TOLERANCE = 1e-3F;
    if (std::abs(glm::determinant(sides)) < TOLERANCE || glm::length(at(3) - at(1) - at(2) + at(0)) > TOLERANCE ||
        glm::length(uvAt(3) - uvAt(1) - uvAt(2) + uvAt(0)) > TOLERANCE)
        return std::nullopt;
    return QuadShape{at(0), glm::inverse(sides), uvAt(0), glm::mat2(uvAt(1) - uvAt(0), uvAt(2) - uvAt(0))};
}

bool QuadShape::holds(const PixelBox& box) const {
    return std::ranges::all_of(sharesOf(box), [](glm::vec2 share) {
        return glm::all(glm::greaterThanEqual(share, glm::vec2(0))) &&
               glm::all(glm::lessThanEqual(share, glm::vec2(1)));
    });
}

TexelBox QuadShape::texelsWithin(const PixelBox& box, glm::ivec2 size) const {
    glm::vec2 low(1);
    glm::vec2 high(0);
    for (const glm::vec2 share : sharesOf(box)) {
        low = glm::min(low, share);
        high = glm::max(high, share);
    }
    low = glm::clamp(low, 0.F, 1.F);
    high = glm::clamp(high, 0.F, 1.F);
    glm::vec2 uvLow(std::numeric_limits<float>::max());
    glm::vec2 uvHigh(std::numeric_limits<float>::lowest());
    for (const glm::vec2 share : {low, high, glm::vec2(low.x, high.y), glm::vec2(high.x, low.y)}) {
        const glm::vec2 uv = uvCorner_ + uvSides_ * share;
        uvLow = glm::min(uvLow, uv);
        uvHigh = glm::max(uvHigh, uv);
    }
    const glm::vec2 texels(size);
    return {glm::ivec2(glm::floor(uvLow * texels)) - 1, glm::ivec2(glm::ceil(uvHigh * texels)) + 1};
}

/// Where the box's corners lie across and down the quad, from 0 to 1 within it.
std::array<glm::vec2, VERTICES_PER_QUAD> QuadShape::sharesOf(const PixelBox& box) const {
    const glm::vec2 low(box.low);
    const glm::vec2 high(box.high);
    std::array<glm::vec2, VERTICES_PER_QUAD> shares{low, {high.x, low.y}, {low.x, high.y}, high};
    for (glm::vec2& share : shares)
        share = toShare_ * (share - corner_);
    return shares;
}

GlRenderer::GlRenderer(PageLoader& pages, glm::ivec2 screenSize, bool surfaceKeepsFrame)
    : loader_(pages),
      screenSize_(screenSize),
      surfaceKeepsFrame_(surfaceKeepsFrame),
      canMipmap_(hasExtension("GL_OES_texture_npot")),
      blankTexture_(makePlainTexture(0)),
      quadProgram_(makeProgram(QUAD_VERTEX_SOURCE, QUAD_FRAGMENT_SOURCE)),
      plainProgram_(makeProgram(QUAD_VERTEX_SOURCE, PLAIN_FRAGMENT_SOURCE)),
      copyProgram_(makeProgram(COPY_VERTEX_SOURCE, PLAIN_FRAGMENT_SOURCE)),
      copyBuffer_(makeBuffer(GL_ARRAY_BUFFER)),
      vertexBuffer_(makeBuffer(GL_ARRAY_BUFFER)),
      indexBuffer_(makeBuffer(GL_ELEMENT_ARRAY_BUFFER)) {
    pages_[PageId{}] = {makePlainTexture(0xFFFFFFFF), true};
    glBindBuffer(GL_ARRAY_BUFFER, copyBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(COPY_CORNERS), COPY_CORNERS.data(), GL_STATIC_DRAW);
    for (GLuint index = 0; index < ATTRIBUTES.size(); ++index)
        glEnableVertexAttribArray(index);
    setScreenSizeOfPrograms();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
    glActiveTexture(GL_TEXTURE0);
    // Rows of 16-bit texels may have an odd width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
}

void GlRenderer::uploadSome() {
    loader_.update(false);
    upload(UPLOAD_BYTES_PER_FRAME);
}

void GlRenderer::uploadAll() {
    loader_.update(true);
    upload(std::numeric_limits<std::size_t>::max());
}

bool GlRenderer::render(const DrawList& list, glm::ivec2 surfaceSize) {
    const Rect area = Letterbox{screenSize_, surfaceSize}.area();
    const glm::ivec2 areaSize(area.size());
    if (surfaceSize != surfaceSize_)
        damage_.redrawAll();
    surfaceSize_ = surfaceSize;
    if (!surfaceKeepsFrame_)
        keepFrameOfSize(areaSize);
    damage_.compare(list, area.size() / Point(screenSize_), areaSize, [this](PageId page) { return inkOf(page); });
    if (damage_.changed().empty())
        return false;
    if (surfaceKeepsFrame_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (damage_.changedAll() && area != Rect::between({0, 0}, surfaceSize)) {
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        drawChanges(glm::ivec2(area.topLeft()), surfaceSize.y);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        drawChanges({0, 0}, frameSize_.y);
        copyFrameTo(area);
    }
    return true;
}

std::vector<PixelBox> GlRenderer::changedOnSurface() const {
    const Rect area = Letterbox{screenSize_, surfaceSize_}.area();
    const PixelBox whole{{0, 0}, surfaceSize_};
    if (!surfaceKeepsFrame_ || damage_.changed().empty() || damage_.changedAll())
        return damage_.changed().empty() ? std::vector<PixelBox>{} : std::vector{whole};
    std::vector<PixelBox> boxes;
    const glm::ivec2 corner(area.topLeft());
    for (const PixelBox& box : damage_.changed())
        boxes.push_back({box.low + corner, box.high + corner});
    return boxes;
}

void GlRenderer::repaint(glm::ivec2 surfaceSize) {
    damage_.redrawAll();
    render(damage_.shown(), surfaceSize);
}

void GlRenderer::setScreenSize(glm::ivec2 screenSize) {
    screenSize_ = screenSize;
    setScreenSizeOfPrograms();
    damage_.redrawAll();
}

void GlRenderer::setScreenSizeOfPrograms() {
    for (const GLuint program : {quadProgram_, plainProgram_}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "screenSize"), static_cast<float>(screenSize_.x),
                    static_cast<float>(screenSize_.y));
    }
}

void GlRenderer::upload(std::size_t byteBudget) {
    for (const PageId released : loader_.takeReleased()) {
        if (const auto entry = pages_.extract(released)) {
            glDeleteTextures(1, &entry.mapped().texture);
            damage_.redrawAll();
        }
    }

    // Each page on its way gives the rows that it has, the first one first.
    auto& deliveries = loader_.deliveries();
    std::size_t spent = 0;
    for (auto delivery = deliveries.begin(); delivery != deliveries.end() && spent < byteBudget;) {
        spent += uploadRows(*delivery, byteBudget - spent);
        if (!delivery->isHandedOver()) {
            ++delivery;
            continue;
        }
        pages_[delivery->page].hasArrived = true;
        if (delivery->replaces)
            takeOver(*delivery->replaces, delivery->page);
        delivery = deliveries.erase(delivery);
        damage_.redrawAll();
    }
}

/// The sharper copy's texture goes under the old page's name, which the game draws by.
void GlRenderer::takeOver(PageId page, PageId copy) {
    auto entry = pages_.extract(copy);
    Page& old = pages_[page];
    glDeleteTextures(1, &old.texture);
    old = entry.mapped();
}

/// Returns the number of bytes that it has uploaded.
std::size_t GlRenderer::uploadRows(PageLoader::Delivery& delivery, std::size_t byteBudget) {
    std::size_t spent = 0;
    for (std::optional<PageLoader::Delivery::Slice> slice;
         spent < byteBudget && (slice = delivery.nextRows(byteBudget - spent));) {
        const std::span<Bitmap> levels = delivery.rows->levels();
        const Bitmap& bitmap = levels[slice->level];
        if (slice->level < (canMipmap_ ? levels.size() : 1)) {
            GLuint& texture = pages_[delivery.page].texture;
            if (texture == 0)
                texture = makeTexture(canMipmap_ && levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            glBindTexture(GL_TEXTURE_2D, texture);
            const auto level = static_cast<GLint>(slice->level);
            const bool isRgba = bitmap.texels == Texels::RGBA;
            const GLenum format = isRgba ? GL_RGBA : GL_RGB;
            const GLenum type = isRgba ? GL_UNSIGNED_BYTE : GL_UNSIGNED_SHORT_5_6_5;
            // The driver clears the room that it takes for a level, about as costly as filling it, so the room counts
            // as spent: two pages begun in one frame would make a long one.
            if (slice->first == 0) {
                glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), bitmap.size.x, bitmap.size.y, 0, format,
                             type, nullptr);
                spent += bitmap.bytes.size();
            }
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, slice->first, bitmap.size.x, slice->count, format, type,
                            bitmap.row(slice->first).data());
            addToCoverage(delivery, *slice);
        }
        delivery.handOver(*slice);
        spent += slice->count * bitmap.rowBytes();
    }
    return spent;
}

/// The map is of the page itself, whose rows come in order.
void GlRenderer::addToCoverage(const PageLoader::Delivery& delivery, const PageLoader::Delivery::Slice& slice) {
    const Bitmap& bitmap = delivery.rows->levels()[slice.level];
    Page& page = pages_[delivery.page];
    std::optional<PageCoverage>& coverage = page.coverage;
    if (slice.level != 0)
        return;
    page.hasMipmaps = delivery.rows->levels().size() > 1;
    if (slice.first == 0)
        coverage.emplace(bitmap.size);
    if (bitmap.texels == Texels::RGBA) {
        for (int row = slice.first; row < slice.first + slice.count; ++row)
            coverage->addRow(bitmap.row(row));
        return;
    }
    // 16-bit texels are opaque.
    const std::vector<std::uint8_t> solid(Bitmap::CHANNELS * bitmap.size.x, 255);
    for (int row = 0; row < slice.count; ++row)
        coverage->addRow(solid);
}

void GlRenderer::keepFrameOfSize(glm::ivec2 size) {
    if (size == frameSize_)
        return;
    frameSize_ = size;
    if (framebuffer_ == 0)
        glGenFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &frameTexture_);
    frameTexture_ = makeTexture(GL_NEAREST, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics driver cannot keep a frame of {}x{}", size.x, size.y));
    damage_.redrawAll();
}

/// Each box of the damage is drawn again, cell by cell, by the quads that can be seen there, on black where no quad
/// hides all of a cell.
void GlRenderer::drawChanges(glm::ivec2 corner, int targetHeight) {
    const DrawList& list = damage_.shown();
    const std::vector<PixelBox>& boxes = damage_.changed();

    firstVertices_.clear();
    for (std::size_t batch = 0, vertex = 0; batch < list.batches.size(); ++batch) {
        firstVertices_.push_back(vertex);
        vertex += list.batches[batch].quadCount * VERTICES_PER_QUAD;
    }
    regionQuads_.clear();
    regions_.clear();
    pixelsFilled_ = 0;
    for (const PixelBox& box : boxes)
        divide(box);
    passes_.clear();
    indices_.clear();
    for (std::size_t region = 0; region < regions_.size(); ++region)
        addPasses(regions_[region], region);
    quadsDrawn_ = indices_.size() / QUAD_CORNERS.size();

    const glm::ivec2 size = damage_.size();
    glViewport(corner.x, targetHeight - corner.y - size.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(list.vertices))), list.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices_))), indices_.data(),
                 GL_STREAM_DRAW);
    // A software renderer pays for each change of state, so only the changes are made.
    std::optional<PixelBox> scissor;
    std::optional<GLuint> texture;
    std::optional<bool> isBlending;
    std::optional<std::size_t> firstVertex;
    std::optional<GLuint> program;
    int stateChanges = 0;
    // Only a driver that renders on the processor keeps the frame on the surface, and only it needs the bound: a
    // graphics card would be kept waiting by it for nothing.
    const auto changeState = [&stateChanges, this] {
        if (surfaceKeepsFrame_ && ++stateChanges % STATE_CHANGES_PER_SCENE == 0)
            glFinish();
    };
    auto pass = passes_.begin();
    for (std::size_t region = 0; region < regions_.size(); ++region) {
        setScissor(*(scissor = regions_[region].area), corner, targetHeight);
        // A quad that hides all of the region replaces every pixel of it.
        if (!regions_[region].isFirstSolid) {
            changeState();
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (; pass != passes_.end() && pass->region == region; ++pass) {
            const DrawBatch& batch = list.batches[pass->batch];
            const auto page = pages_.find(batch.page);
            const bool isThere = page != pages_.end() && page->second.hasArrived;
            const GLuint wantedTexture = isThere ? page->second.texture : blankTexture_;
            const bool wantsBlending = !pass->isSolid && (!batch.opaque || !isThere);
            const GLuint wantedProgram = pass->isPlain ? plainProgram_ : quadProgram_;
            if (wantedTexture != texture || wantsBlending != isBlending || wantedProgram != program)
                changeState();
            if (wantedTexture != texture)
                glBindTexture(GL_TEXTURE_2D, *(texture = wantedTexture));
            if (wantsBlending != isBlending)
                setEnabled(GL_BLEND, *(isBlending = wantsBlending));
            if (wantedProgram != program)
                glUseProgram(*(program = wantedProgram));
            if (pass->scissor != scissor)
                setScissor(*(scissor = pass->scissor), corner, targetHeight);
            if (pass->firstVertex != firstVertex)
                pointAttributesAt(*(firstVertex = pass->firstVertex));
            const auto offset = pass->firstIndex * sizeof(GLushort);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(pass->indexCount), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
        }
    }
}

const PageCoverage* GlRenderer::coverageOf(PageId page) const {
    const auto found = pages_.find(page);
    return found != pages_.end() && !found->second.hasMipmaps ? inkOf(page).coverage : nullptr;
}

/// A texel of a smaller copy is drawn no larger than a pixel, at the bias of the quads' program, and is sampled a
/// texel of its own farther.
PageInk GlRenderer::inkOf(PageId page) const {
    const auto found = pages_.find(page);
    if (found == pages_.end() || !found->second.hasArrived || !found->second.coverage)
        return {};
    return {&*found->second.coverage, found->second.hasMipmaps ? 2 : 1};
}

/// The quads that reach the box, in their order.
void GlRenderer::findReaches(const PixelBox& box) {
    const DrawList& list = damage_.shown();
    const std::vector<PixelBox>& quadBoxes = damage_.quadBoxes();
    const glm::vec2 scale(damage_.scale());
    reaches_.clear();
    for (std::size_t batch = 0, quad = 0; batch < list.batches.size(); ++batch) {
        const PageCoverage* coverage = coverageOf(list.batches[batch].page);
        const PixelBox reachable = box.intersectedWith(damage_.clipBoxes()[batch]);
        for (const std::size_t end = quad + list.batches[batch].quadCount; quad < end; ++quad) {
            if (quadBoxes[quad].intersectedWith(reachable).isEmpty())
                continue;
            const Vertex* corners = &list.vertices[quad * VERTICES_PER_QUAD];
            std::optional<QuadShape> shape = coverage ? QuadShape::of(corners, scale) : std::nullopt;
            const bool canHide = shape && corners[0].color[3] == OPAQUE_TINT;
            reaches_.push_back({quad, batch, shape ? coverage : nullptr, shape, canHide});
        }
    }
}

/// The last quad that hides all of the cell with solid texels.
std::optional<std::size_t> GlRenderer::hiderOf(const PixelBox& cell) const {
    std::optional<std::size_t> hider;
    for (std::size_t index = 0; index < reaches_.size(); ++index) {
        const Reach& reach = reaches_[index];
        if (reach.canHide && damage_.clipBoxes()[reach.batch].intersectedWith(cell) == cell &&
            reach.shape->holds(cell) &&
            reach.coverage->isSolid(reach.shape->texelsWithin(cell, reach.coverage->size())))
            hider = index;
    }
    return hider;
}

/// Cuts the box into cells, and joins neighbouring ones in which the same quad hides the rest, or none does: a cell to
/// the one on its left, and a run of them to the same run above.
void GlRenderer::divide(const PixelBox& box) {
    findReaches(box);
    pieces_.clear();
    for (int top = box.low.y; top < box.high.y;) {
        const int bottom = std::min(box.high.y, (top / CELL + 1) * CELL);
        const std::size_t firstOfRow = pieces_.size();
        for (int left = box.low.x; left < box.high.x;) {
            const int right = std::min(box.high.x, (left / CELL + 1) * CELL);
            const std::optional<std::size_t> hider = hiderOf({{left, top}, {right, bottom}});
            if (pieces_.size() > firstOfRow && pieces_.back().hider == hider)
                pieces_.back().area.high.x = right;
            else
                pieces_.push_back({{{left, top}, {right, bottom}}, hider});
            left = right;
        }
        for (std::size_t run = firstOfRow; run < pieces_.size();) {
            const auto rowsAbove = std::span(pieces_).first(firstOfRow);
            const auto above = std::ranges::find_if(rowsAbove, [&](const Piece& piece) {
                return piece.area.high.y == top && piece.hider == pieces_[run].hider &&
                       piece.area.low.x == pieces_[run].area.low.x && piece.area.high.x == pieces_[run].area.high.x;
            });
            if (above == rowsAbove.end()) {
                ++run;
                continue;
            }
            above->area.high.y = bottom;
            pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(run));
        }
        top = bottom;
    }
    for (const Piece& piece : pieces_)
        addRegion(piece);
}

/// The quads that can be seen in the piece: from the one that hides the rest, leaving out those that draw only clear
/// texels there.
void GlRenderer::addRegion(const Piece& piece) {
    Region region{piece.area, regionQuads_.size(), 0, piece.hider.has_value()};
    for (std::size_t index = piece.hider.value_or(0); index < reaches_.size(); ++index) {
        const Reach& reach = reaches_[index];
        const PixelBox seen = piece.area.intersectedWith(damage_.clipBoxes()[reach.batch])
                                  .intersectedWith(damage_.quadBoxes()[reach.quad]);
        if (seen.isEmpty() ||
            (reach.coverage && reach.coverage->isClear(reach.shape->texelsWithin(seen, reach.coverage->size()))))
            continue;
        regionQuads_.push_back({reach.quad, reach.batch});
        ++region.count;
        pixelsFilled_ += seen.area();
    }
    regions_.push_back(region);
}

/// A draw call for each run of the region's quads from one batch, and plain or not; the quad that hides the rest has
/// one of its own.
void GlRenderer::addPasses(const Region& region, std::size_t index) {
    const DrawList& list = damage_.shown();
    constexpr std::array<std::uint8_t, 4> UNTINTED{255, 255, 255, 255};
    std::optional<std::size_t> batch;
    bool wasPlain = false;
    for (std::size_t position = 0; position < region.count; ++position) {
        const auto [quad, quadBatch] = regionQuads_[region.first + position];
        const bool isSolid = region.isFirstSolid && position == 0;
        const Vertex& vertex = list.vertices[quad * VERTICES_PER_QUAD];
        const bool isPlain =
            vertex.color == UNTINTED && vertex.silhouette == 0 && coverageOf(list.batches[quadBatch].page) != nullptr;
        if (batch != quadBatch || isSolid || (region.isFirstSolid && position == 1) || isPlain != wasPlain) {
            batch = quadBatch;
            wasPlain = isPlain;
            passes_.push_back({index, region.area.intersectedWith(damage_.clipBoxes()[quadBatch]), quadBatch,
                               firstVertices_[quadBatch], indices_.size(), 0, isSolid, isPlain});
        }
        const std::size_t first = quad * VERTICES_PER_QUAD - firstVertices_[quadBatch];
        for (const GLushort corner : QUAD_CORNERS)
            indices_.push_back(static_cast<GLushort>(first + corner));
        passes_.back().indexCount += QUAD_CORNERS.size();
    }
}

/// Copies the kept frame to its place on the surface, between black bars.
void GlRenderer::copyFrameTo(const Rect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    if (area != Rect::between({0, 0}, surfaceSize_))
        glClear(GL_COLOR_BUFFER_BIT);
    glViewport(static_cast<GLint>(area.x), static_cast<GLint>(surfaceSize_.y - area.bottom()),
               static_cast<GLint>(area.width), static_cast<GLint>(area.height));
    glUseProgram(copyProgram_);
    glBindTexture(GL_TEXTURE_2D, frameTexture_);
    glBindBuffer(GL_ARRAY_BUFFER, copyBuffer_);
    pointAttributesAt(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, VERTICES_PER_QUAD);
}

} // namespace tormalo
