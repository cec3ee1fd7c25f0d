#pragma once

#include <QLine>
#include <QRect>
#include <QSize>
#include <array>
#include <functional>

// Where the main window, its start screen and its step bars place their parts, as functions
// of the client rectangle, so the arithmetic is tested without windows. Rectangles are
// Qt's (width and height, right edge excluded from the width).

struct CMainLayout
{
    QRect frame;                        // the page frame F
    QRect stepBar;                      // every step bar lies here
    std::array<QRect, 6> stepButtons{}; // PROJECT, LOAD, A/C SELECTION, PIPING, CONTROLLER, RESULT
    QRect systemPanel;                  // below the step buttons, down to F's bottom
    QRect mainButton, helpButton, nextButton, previousButton;
};
// The step buttons are a fifth of the client's width less a fifth of that, or as wide as
// stepButtonWidth where their texts need more, as far as the frame leaves room.
CMainLayout MainWindowLayout(const QRect& client, int stepButtonWidth = 0);
// The smallest client whose parts stay apart: the bottom buttons, the step buttons above the
// system panel, the start screen's buttons (NEW and OPEN of the given size), and a frame that
// holds the pages: at least `pageWidth` wide and as high as `pageHeight` says for the frame's
// width (pages whose texts wrap grow taller as they narrow), and room for step buttons of the
// given width left of the frame.
QSize MinimumWindowSize(int pageWidth, const std::function<int(int width)>& pageHeight,
                        const QSize& fileButton, int stepButtonWidth = 0);

// The window's next place when it toggles between maximised to the work area and restored:
// a window exactly as large as the work area restores to 1024 x 770 centred in it (or to the
// work area's edge on a screen no larger than that), any other window maximises.
QRect ToggleWindowRect(const QSize& fullScreen, const QRect& workArea, const QRect& window);

struct COpenLayout
{
    QRect newButton, openButton, mainButton, languageButton, helpButton;
};
// NEW and OPEN keep their size; their right edge 30 px from the right, NEW from the middle.
COpenLayout StartScreenLayout(const QRect& client, const QSize& fileButton);
// A picture of the given size as wide as the client with its proportions kept: one taller than
// the client is cut alike at its top and bottom, a lower one stands on the client's bottom edge
// (its sky continues above it), rather than the picture stretched.
QRect PictureAcross(const QSize& picture, const QRect& client);

// A step bar's three buttons (each of the given size, but no wider than a third of the bar
// within its margins, so that they never overlap): at the bar's left and right with the
// margin, the centre one centred, all centred vertically.
std::array<QRect, 3> StepBarLayout(const QRect& bar, const QSize& button, int margin);

// The two arrows a step bar draws between its buttons (given their centres), each a line
// and a head at the line's middle pointing right.
struct CStepArrow
{
    QLine line;
    std::array<QPoint, 3> head{};
};
std::array<CStepArrow, 2> StepBarArrows(const std::array<QPoint, 3>& centres, bool selectionBar);
