// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatformServices.h"
#include "documents/DocumentFile.h"
#include "model/Calculation.h"
#include "model/CombinationRating.h"
#include "model/ThrustMargin.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

bool PasseAvecPoussees(const TData& data, double mu)
{
    TData essai = PousseesPermanentesMultipliees(data, mu);
    CalculerResultats(essai);
    return ToutesCombinaisonsPassent(essai);
}

} // namespace

// The nave buttress of the church example carries its vault thrust as a
// permanent point load, with the resultants on the inner side: more thrust
// helps up to a point, less fails below another. A scan of the full
// calculation every thousandth from 0 to 7 finds the same range.
TEST(ExampleMargins, ThrustRangeOfTheNaveButtressAgreesWithAScan)
{
    FakePlatformServices fake;
    const auto document = LireDocument(QDir(QStringLiteral(TOLVANE_EXAMPLES_DIR)).filePath(QStringLiteral("eglise-contreforts.Tolvane")));
    ASSERT_FALSE(document->Calculs().isEmpty());
    TCalcul* nef = document->Calculs().first();
    ASSERT_TRUE(nef->Calculer(true).Calcule());
    const TData& data = nef->DAP->Data;

    const TReservePoussee r = CalculerReservePoussee(data);
    ASSERT_EQ(r.genre, TReservePoussee::Genre::Plage);
    EXPECT_DOUBLE_EQ(r.min, 0.23);
    EXPECT_DOUBLE_EQ(r.max, 6.47);

    double premier = -1, dernier = -1;
    bool termine = false;
    for (int k = 0; k <= 7000; ++k) {
        const double mu = k / 1000.0;
        if (PasseAvecPoussees(data, mu)) {
            // A single range: nothing passes again once it has ended.
            EXPECT_FALSE(termine) << mu;
            if (premier < 0)
                premier = mu;
            dernier = mu;
        } else if (premier >= 0) {
            termine = true;
        }
    }
    EXPECT_GT(premier, 0.22);
    EXPECT_LE(premier, 0.23);
    EXPECT_GE(dernier, 6.47);
    EXPECT_LT(dernier, 6.48);
}
