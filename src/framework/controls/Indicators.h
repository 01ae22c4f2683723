#pragma once
/// Controls that show how far something has come: page dots and progress bars.

#include "framework/controls/Layout.h"
#include "framework/display/Images.h"

namespace tormalo {

/// A row of dots, one a page, of which the selected one is lit.
class PageIndicator : public Box {
public:
    PageIndicator(const Texture& normalSymbol, const Texture& selectedSymbol, double gap, double padding);

    /// A tap beside the lit dot asks for the next page on that side.
    Signal<int> pageRequested;

    void show(int selectedIndex, int pageCount);

protected:
    DisplayObject* hitTestLocal(Point point) override;

private:
    void follow(const Touch& touch);

    const Texture& normalSymbol_;
    const Texture& selectedSymbol_;
    int selectedIndex_ = 0;
    Subscription touches_;
};

struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// As large as its track. The fill grows from the left, and its round ends keep their shape.
class ProgressBar : public LayoutGroup {
public:
    ProgressBar(const Texture& track, const Texture& fill, const Insets& padding);

    /// A value beyond the maximum shows a full bar.
    void setProgress(double value, double maximum);

private:
    Rect room_;
    Image* fill_;
};

} // namespace tormalo
