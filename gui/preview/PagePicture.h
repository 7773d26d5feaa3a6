#pragma once
// One shown page of the preview: a picture of the recorded page in its frame, made by
// replaying the page's recording canvas and then only painted. The picture is replayed at
// the device pixel size of the widget (its size times the screen's device pixel ratio), so
// the page is sharp at every zoom and on high-density screens; nothing is ever scaled up.
//
// The frame: strips of ShadowWidth along the right and bottom edges in the mark colour (the
// selected colour for a marked page, grey otherwise), the two outer corner squares in the
// page box's grey. A marked page is also ringed in the mark colour, inside its edges and over
// what it shows there, at least kMarkRing pixels wide whatever the zoom: strips only a few
// pixels wide, as a grid of small pages has them, are easily missed. The picture keeps the
// page as replayed, so taking the mark off shows the page whole again. Sizes are the widget's logical pixels. The picture refers to its page by
// number only and never changes the recording; it owns its image. The preview window owns
// the widget; the page store's FreePreviewPictures releases it.

#include "platform/drawing/Graphics.h"

#include <QImage>
#include <QWidget>

namespace vellix {

class TVirtCanvas;

// A page picture of `pixels` device pixels: the whole in the frame colour, white inside the
// strips of `strip` pixels along the right and bottom edges, the two outer corners grey,
// then the whole page replayed onto the whole picture. No widget is needed for it.
QImage ComposePagePicture(TVirtCanvas& canvas, QSize pixels, int strip, TColor frameColor);
// Paints the strips of such a picture in another colour and its corners again.
void PaintFrameStrips(QImage& picture, int strip, TColor frameColor);
// Marks such a picture: its strips in the mark colour and a ring of `ring` pixels in it
// round the page, inside the strips.
void PaintMark(QImage& picture, int strip, int ring, TColor markColor);

class TPagePicture : public QWidget {
    Q_OBJECT

public:
    // The frame colours of an unmarked page and of the corner squares.
    static constexpr TColor kUnmarkedColor = 0x808080;
    static constexpr TColor kCornerColor = 0xC0C0C0;
    // The least width of a marked page's ring, in the widget's pixels.
    static constexpr int kMarkRing = 6;

    TPagePicture(int number, QWidget* parent);

    // The page number it shows (the old control's tag).
    int Number() const { return number_; }
    int ShadowWidth() const { return shadowWidth_; }
    // The colour the frame strips are painted in now; any but the unmarked grey marks the page.
    TColor FrameColor() const { return frameColor_; }
    bool Marked() const { return frameColor_ != kUnmarkedColor; }
    // The width of a marked page's ring, in the widget's pixels.
    int MarkRing() const;
    const QImage& Picture() const { return picture_; }

    // Places the picture at `rect` and replays the page into it at `devicePixelRatio`
    // device pixels per pixel: the whole picture in the frame colour, white inside the
    // strips, the corners grey, then the whole page scaled onto the whole picture.
    void Render(TVirtCanvas& canvas, const QRect& rect, int shadowWidth, TColor frameColor,
                qreal devicePixelRatio);
    // Shows the page with its frame in another colour: marked for any colour but the
    // unmarked grey.
    void SetFrameColor(TColor color);

signals:
    void Clicked(TPagePicture* picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space marks or unmarks the page, as a click does, so pages can be marked without a
    // mouse (Tab moves between them).
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The strips' width in the image's device pixels.
    int StripPixels() const;

    int number_ = 0;
    int shadowWidth_ = 0;
    TColor frameColor_ = kUnmarkedColor;
    // The page as replayed, with the unmarked frame; and what is shown.
    QImage plain_;
    QImage picture_;
    qreal ratio_ = 1.0;
    bool pressed_ = false;
};

} // namespace vellix
