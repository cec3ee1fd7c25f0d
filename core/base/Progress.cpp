#include "core/base/Progress.h"

namespace {

class NoProgress final : public IProgress
{
public:
    void SetText(const QString&) override {}
    void StepIt() override {}
};

ProgressOpener& Opener()
{
    static ProgressOpener opener;
    return opener;
}

} // namespace

std::unique_ptr<IProgress> OpenProgress(const QString& caption, int steps)
{
    if (Opener())
        if (std::unique_ptr<IProgress> progress = Opener()(caption, steps))
            return progress;
    return std::make_unique<NoProgress>();
}

void SetProgressOpener(ProgressOpener opener)
{
    Opener() = std::move(opener);
}
