#pragma once

#include <memory>

// The catalogue delivered beside the programs, copied into a temporary program folder and
// installed as the product database while it lives, its product index read and English made
// the language (its texts not loaded); not ok when the build has none.
class BenchCatalogue
{
public:
    BenchCatalogue();
    ~BenchCatalogue();
    BenchCatalogue(const BenchCatalogue&) = delete;
    BenchCatalogue& operator=(const BenchCatalogue&) = delete;
    bool ok() const { return m_ok; }

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
    bool m_ok = false;
};
