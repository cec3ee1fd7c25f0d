#include "load/WallStructure.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using Complex = std::complex<double>;
constexpr double Pi = std::numbers::pi;
const Complex SqrtI(1.0 / std::numbers::sqrt2, 1.0 / std::numbers::sqrt2);

// A quotient by exactly 0 is 0.
Complex Quotient(Complex a, Complex b)
{
    return b == Complex(0.0, 0.0) ? Complex(0.0, 0.0) : a / b;
}

} // namespace

WallLayers DefaultWallStructure()
{
    return {{0, 8.7, 0, 0, 1},
            {0.02, 0.93, 1800, 0.8374, 1},
            {0.025, 0.05, 130, 0.8374, 1},
            {0.24, 0.81, 1800, 0.8792, 1},
            {0, 18.3, 0, 0, 1}};
}

double StructureCoefficient(const WallLayers& layers)
{
    const double alphaFirst = layers.front().m_dbConductivity;
    const double alphaLast = layers.back().m_dbConductivity;
    double resistance = 1.0 / alphaFirst + 1.0 / alphaLast;
    for (const WALLSTRUCT& layer : layers)
        if (layer.m_dbThickness != 0.0)
            resistance += layer.m_dbThickness / layer.m_dbConductivity;
    return 1.0 / resistance;
}

WallResponse WallTransfer(const WallLayers& layers)
{
    WallResponse response;
    const size_t N = layers.size();
    response.coefficient = StructureCoefficient(layers);
    const double alphaFirst = layers.front().m_dbConductivity;
    const double alphaLast = layers.back().m_dbConductivity;
    std::vector<double> S(N), R(N);
    std::vector<Complex> Y(N);
    for (int n = 1; n <= HarmonicCount; ++n) {
        double D = 0.0;
        for (size_t i = 0; i < N; ++i) {
            const WALLSTRUCT& l = layers[i];
            S[i] = std::sqrt(2.0 * Pi * l.m_dbSpecificHeat * l.m_dbLayerDensity *
                             l.m_dbConductivity / (3.6 * 24.0 / n));
            R[i] = l.m_dbThickness == 0.0 ? 0.0
                                          : l.m_dbThickness / l.m_dbConductivity / l.m_dbCorrection;
            D += R[i] * S[i];
        }
        Y[0] = alphaFirst / SqrtI;
        Y[N - 1] = alphaLast / SqrtI;
        Complex X = std::exp(D * SqrtI);
        for (size_t i = 1; i + 1 < N; ++i) {
            const Complex t = std::tanh(R[i] * S[i] * SqrtI);
            const Complex back = S[i] == 0.0 ? Complex(0.0, 0.0) : Y[i - 1] * t / S[i];
            Y[i] = Quotient(Y[i - 1] + S[i] * t, 1.0 + back);
        }
        for (size_t i = 1; i + 1 < N; ++i)
            X *= Quotient(S[i] + Y[i - 1], S[i] + Y[i]);
        X *= Quotient(Y[N - 2] + Y[N - 1], Y[N - 1]);
        const Polar p = PolarForm(X.real(), X.imag());
        response.ratio[n - 1] =
            p.modulus == 0.0 ? 0.0 : alphaFirst / (response.coefficient * p.modulus);
        response.phase[n - 1] = p.argument;
    }
    return response;
}
