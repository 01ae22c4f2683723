#pragma once
/// Text in a bitmap font, with kerning, wrapping, and shrinking to fit its box.

#include "framework/display/BitmapFont.h"
#include "framework/display/DisplayObject.h"

namespace tormalo {

enum class Align { START, CENTER, END };

/// How far along the spare room an aligned thing lies.
constexpr double shareOf(Align align) {
    return static_cast<int>(align) / 2.0;
}

/// Where a text may go. A side of 0 is as long as the text needs. A text that is too large is set smaller; if it does
/// not fit even then, that is logged as a problem.
struct TextBox {
    double width = 0;
    double height = 0;
    Align align = Align::CENTER;
    Align verticalAlign = Align::CENTER;
    bool wrap = false;

    /// For text from outside, such as a player's name: it is cut short with an ellipsis, and a letter that the font
    /// lacks is no problem.
    bool untrusted = false;

    bool operator==(const TextBox&) const = default;
};

/// Its bounds are its box. It takes no touches unless it is made touchable.
class TextField : public DisplayObject {
public:
    TextField(const BitmapFont& font, double size, std::string_view text = {}, const TextBox& box = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const TextBox& box() const { return box_; }
    void setBox(const TextBox& box);

    Rect localBounds() override;

    /// Around the lines as they are set, which may be less than the box.
    Rect textBounds();

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    void compose();

    const BitmapFont& font_;
    double size_;
    std::string text_;
    TextBox box_;

    bool isComposed_ = false;
    Rect bounds_;
    Rect textBounds_;
    std::vector<Texture> quads_;
};

} // namespace tormalo
