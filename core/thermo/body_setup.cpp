/*
 * Holds a body's inputs as text and turns them into numbers only when body() is called, so edits
 * count up to that moment. Choosing a material overwrites the property texts but keeps temperature
 * and mass. The Debye pair has no text and changes only with the medium.
 */
#include "core/thermo/body_setup.h"

#include "core/numbers/number_text.h"
#include "core/thermo/materials.h"

namespace orrimax::thermo {

BodySetup::BodySetup(std::string_view temperature, std::string_view mass) {
    texts_.fill("1");
    slot(Field::Temperature) = temperature;
    slot(Field::Mass) = mass;
    slot(Field::Resistance) = "4";
    slot(Field::VaporTemp) = "373.15";
    slot(Field::MeltTemp) = "273.15";
    chooseMedium(kWaterRow);
}

std::string& BodySetup::slot(Field field) { return texts_[std::size_t(field)]; }

void BodySetup::edit(Field field, std::string text) {
    slot(field) = std::move(text);
    // Goes by the field, not the text: retyping a property's present value also switches to the
    // custom row.
    if (field != Field::Temperature && field != Field::Mass) medium_ = kCustomRow;
}

void BodySetup::chooseMedium(int row) {
    // Stored before the range check, so a row without a material is still remembered.
    medium_ = row;
    if (row < 0 || row >= int(kMaterialCount)) return;
    const Material& m = kMaterials[std::size_t(row)];
    slot(Field::CSolid) = m.cSolid;
    slot(Field::LatentMelt) = m.latentMelt;
    slot(Field::CLiquid) = m.cLiquid;
    slot(Field::LatentVapor) = m.latentVapor;
    slot(Field::CVapor) = m.cVapor;
    slot(Field::MeltTemp) = m.meltTemp;
    slot(Field::VaporTemp) = m.vaporTemp;
    // Otherwise the last metal's pair stays, and a later custom row calculates with it.
    if (m.debye > 0) {
        debyeTemp_ = m.debye;
        molarMass_ = m.molarMass;
    }
    slot(Field::Resistance) = m.resistance;
}

bool BodySetup::debyeEnabled() const { return medium_ != kWaterRow; }

Body BodySetup::body() const {
    auto value = [this](Field f) { return parseNumberF(text(f)); };
    Body b;
    b.t0 = value(Field::Temperature);
    b.mass = value(Field::Mass);
    b.resistance = value(Field::Resistance);
    b.cSolid = value(Field::CSolid);
    b.cLiquid = value(Field::CLiquid);
    b.cVapor = value(Field::CVapor);
    b.latentMelt = value(Field::LatentMelt);
    b.latentVapor = value(Field::LatentVapor);
    b.meltTemp = value(Field::MeltTemp);
    b.vaporTemp = value(Field::VaporTemp);
    // Water masks the tick without clearing it; it counts again under another medium.
    b.debye = debyeTicked_ && debyeEnabled();
    b.debyeTemp = debyeTemp_;
    b.molarMass = molarMass_;
    return b;
}

}  // namespace orrimax::thermo
