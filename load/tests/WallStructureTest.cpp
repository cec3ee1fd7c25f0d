#include "load/WallStructure.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using Complex = std::complex<double>;
constexpr double Pi = std::numbers::pi;

// ISO 13786 heat-flow transfer matrix of a wall for a period in hours, with the layers'
// specific heat in kJ/kgK; surface layers as resistances 1/alpha.
struct Matrix
{
    Complex a, b, c, d;
    Matrix operator*(const Matrix& o) const
    {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d};
    }
};

Matrix IsoMatrix(const WallLayers& layers, double periodHours)
{
    const double T = periodHours * 3600.0;
    Matrix z{1, 0, 0, 1};
    for (size_t i = 0; i < layers.size(); ++i) {
        const WALLSTRUCT& l = layers[i];
        Matrix layer{1, 0, 0, 1};
        if (i == 0 || i + 1 == layers.size()) {
            layer.b = -1.0 / l.m_dbConductivity;
        } else {
            const double depth = std::sqrt(l.m_dbConductivity * T /
                                           (Pi * l.m_dbLayerDensity * l.m_dbSpecificHeat * 1000.0));
            const double xi = l.m_dbThickness / depth;
            const double sh = std::sinh(xi), ch = std::cosh(xi), s = std::sin(xi), c = std::cos(xi);
            layer.a = layer.d = Complex(ch * c, sh * s);
            layer.b =
                -depth / (2.0 * l.m_dbConductivity) * Complex(sh * c + ch * s, ch * s - sh * c);
            layer.c = -l.m_dbConductivity / depth * Complex(sh * c - ch * s, sh * c + ch * s);
        }
        z = layer * z;
    }
    return z;
}

struct NamedWall
{
    const char* name;
    WallLayers layers;
};

std::vector<NamedWall> Walls()
{
    return {
        {"default", DefaultWallStructure()},
        {"concrete 200 mm", {{0, 8.7, 0, 0, 1}, {0.2, 1.74, 2500, 0.92, 1}, {0, 23, 0, 0, 1}}},
        {"light insulated",
         {{0, 7.7, 0, 0, 1},
          {0.0125, 0.25, 900, 1.0, 1},
          {0.1, 0.04, 30, 0.84, 1},
          {0.013, 0.7, 1400, 0.84, 1},
          {0, 25, 0, 0, 1}}},
    };
}

TEST(WallStructureTest, DecrementAndLagAgreeWithIsoTransferMatrix)
{
    for (const NamedWall& wall : Walls()) {
        const WallResponse r = WallTransfer(wall.layers);
        for (int n = 1; n <= HarmonicCount; ++n) {
            const Complex z12 = IsoMatrix(wall.layers, 24.0 / n).b;
            const double decrement = 1.0 / (r.coefficient * std::abs(z12));
            // Y12 = -1/Z12; the delay of the inside flux behind the outside temperature.
            const double lag = std::fmod(std::arg(-z12) + 2 * Pi, 2 * Pi);
            EXPECT_NEAR(r.ratio[n - 1], decrement, decrement * 1e-9) << wall.name << " n=" << n;
            EXPECT_NEAR(r.phase[n - 1], lag, 1e-9) << wall.name << " n=" << n;
        }
    }
}

TEST(WallStructureTest, DefaultWallKnownValues)
{
    const WallLayers layers = DefaultWallStructure();
    EXPECT_NEAR(StructureCoefficient(layers),
                1 / (1 / 8.7 + 0.02 / 0.93 + 0.025 / 0.05 + 0.24 / 0.81 + 1 / 18.3), 1e-12);
    const WallResponse r = WallTransfer(layers);
    EXPECT_NEAR(r.coefficient, 1.012772, 1e-6);
    EXPECT_NEAR(r.ratio[0], 0.2486243, 1e-6);
    EXPECT_NEAR(r.phase[0], 2.4437325, 1e-6); // 9.33 h
    EXPECT_NEAR(r.ratio[1], 0.0910072, 1e-6); // |X| 94.39
    EXPECT_NEAR(r.phase[1], 3.5931922, 1e-6);
}

} // namespace
