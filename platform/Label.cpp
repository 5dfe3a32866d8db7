/*
 * Plain-text, single-line label that emits mouseEnter and mouseExit. When its text is wider than
 * the contents rectangle, it paints the text itself in a smaller pixel size instead of letting
 * QLabel cut it off.
 */
#include "platform/Label.h"

#include <QPainter>

namespace platform {

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
}

Label::Label(const QString& text, QWidget* parent) : Label(parent) {
    setText(text);
}

void Label::paintEvent(QPaintEvent* e) {
    const QRect r = contentsRect();
    QFont f = font();
    // Falls back to QLabel for wrapped text, for fonts sized in points (pixelSize is then not
    // positive), and for text that already fits.
    if (wordWrap() || f.pixelSize() <= 0 || QFontMetrics(f).horizontalAdvance(text()) <= r.width())
        return QLabel::paintEvent(e);
    // The layouts' widths were made for narrower fonts than ours: shrink rather than cut letters off.
    while (f.pixelSize() > 6 && QFontMetrics(f).horizontalAdvance(text()) > r.width())
        f.setPixelSize(f.pixelSize() - 1);
    // The shrinking loop above stops at 6 px, whether or not the text fits by then.
    QPainter p(this);
    p.setFont(f);
    // Uses the label's foreground role, taken from the disabled colour group when the label is
    // disabled.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    // The label's own alignment is kept; only the size changes.
    p.drawText(r, int(alignment()) | Qt::TextSingleLine, text());
}

void Label::enterEvent(QEnterEvent* e) {
    QLabel::enterEvent(e);
    emit mouseEnter();
}

void Label::leaveEvent(QEvent* e) {
    QLabel::leaveEvent(e);
    emit mouseExit();
}

} // namespace platform
