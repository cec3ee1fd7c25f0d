#pragma once

#include <QScrollArea>

// The place of the wizard's pages in the main window. A page is never given less than its own
// layout needs: where the place is smaller (a screen smaller than the window the texts need),
// it scrolls, so that every part of the page can still be reached. Around the pages the main
// window's background shows, as without the frame.
class CPageFrame : public QScrollArea
{
    Q_OBJECT

public:
    explicit CPageFrame(QWidget* parent);

    // The parent of the pages.
    QWidget* Pages() const { return widget(); }
    // After the pages were sized or one was shown: the scrolled area is the shown page's.
    void FitShownPage();

signals:
    // A shown page came to need more room than it has (its grid widened to its texts), or
    // less while it is wider than its place: the window lays its pages out anew.
    void pageNeedsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool shownPageNeedsNewSize() const;
};
