#include "platform/grid/PictureFit.h"

QRect FitPictureInCell(const QSize& picture, int left, int top, int right, int bottom)
{
    const int bw = picture.width(), bh = picture.height();
    const int W = right - left, H = bottom - top;
    if (bw <= 0 || bh <= 0 || W <= 0 || H <= 0)
        return {};
    int w, h;
    if (double(bh) / H < double(bw) / W) {
        w = W;
        h = int(double(W) * bh / bw);
    } else {
        h = H;
        w = int(double(bw) * H / bh);
    }
    w = int(w * 0.95);
    h = int(h * 0.95);
    return QRect(left + (W - w) / 2, top + (H - h) / 2, w, h);
}
