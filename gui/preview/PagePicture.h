#pragma once
// One shown page of the preview: a picture of the recorded page in its frame, made by
// replaying the page's recording canvas and then only painted. The picture is replayed at
// the device pixel size of the widget (its size times the screen's device pixel ratio), so
// the page is sharp at every zoom and on high-density screens; nothing is ever scaled up.
//
// The frame: strips of ShadowWidth along the right and bottom edges in the mark colour (the
// selected colour for a marked page, grey otherwise), the two outer corner squares in the
// page box's grey. Sizes are the widget's logical pixels. The picture refers to its page by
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

class TPagePicture : public QWidget {
    Q_OBJECT

public:
    // The frame colours of an unmarked page and of the corner squares.
    static constexpr TColor kUnmarkedColor = 0x808080;
    static constexpr TColor kCornerColor = 0xC0C0C0;

    TPagePicture(int number, QWidget* parent);

    // The page number it shows (the old control's tag).
    int Number() const { return number_; }
    int ShadowWidth() const { return shadowWidth_; }
    // The colour the frame strips are painted in now.
    TColor FrameColor() const { return frameColor_; }
    const QImage& Picture() const { return picture_; }

    // Places the picture at `rect` and replays the page into it at `devicePixelRatio`
    // device pixels per pixel: the whole picture in the frame colour, white inside the
    // strips, the corners grey, then the whole page scaled onto the whole picture.
    void Render(TVirtCanvas& canvas, const QRect& rect, int shadowWidth, TColor frameColor,
                qreal devicePixelRatio);
    // Paints the frame strips in another colour and the corners again, leaving the page.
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
    QImage picture_;
    qreal ratio_ = 1.0;
    bool pressed_ = false;
};

} // namespace vellix
