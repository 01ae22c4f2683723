#pragma once
/// The display objects that show pictures and plain colour. They refer to their textures, which must outlive them.

#include "framework/display/DisplayObject.h"
#include "framework/tween/Juggler.h"

namespace tormalo {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color fill, double opacity = 1);

    Point size;
    Color color;

    Rect localBounds() override { return {0, 0, size.x, size.y}; }

protected:
    void draw(Painter& painter, const DrawState& state) override { painter.fill(state, localBounds(), color); }
};

class Image : public DisplayObject {
public:
    explicit Image(const Texture& texture) : texture_(&texture) {}

    Color tint = WHITE;

    /// Stretches the picture to this size without touching the object's scale.
    std::optional<Point> size;

    /// The middle of the picture, which alone is stretched both ways; the corners around it keep their shape.
    std::optional<Rect> scale9Grid;

    const Texture& texture() const { return *texture_; }
    void setTexture(const Texture& texture) { texture_ = &texture; }

    Rect localBounds() override { return size ? Rect{0, 0, size->x, size->y} : texture_->frame(); }

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    const Texture* texture_;
};

/// An image that shows its frames in a loop while a juggler advances it.
class MovieClip : public Image, public Animatable {
public:
    MovieClip(std::vector<const Texture*> frames, double framesPerSecond);

    void advanceTime(double seconds) override;

    /// From now on it moves only on the beats of `clock`, by all the time since the beat before: it keeps its pace, and
    /// changes on the frames on which the rest of the idle motion does.
    void holdToBeats(const Juggler& clock, double beatSeconds);

private:
    std::vector<const Texture*> frames_;
    double framesPerSecond_;
    double position_ = 0; ///< In frames.
    const Juggler* beatClock_ = nullptr;
    double beatSeconds_ = 0;
    double lastBeat_ = 0;
    double secondsHeld_ = 0;
};

/// Many still pictures as one object, such as the tiles of a map.
class MeshBatch : public DisplayObject {
public:
    void add(const Texture& texture, Point topLeft);
    void clear() { pieces_.clear(); }

    Rect localBounds() override { return pieces_.empty() ? Rect{} : bounds_; }

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    std::vector<Texture> pieces_;
    Rect bounds_;
};

} // namespace tormalo
