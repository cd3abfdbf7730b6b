#pragma once

#include "QXColorMatrix.h"

namespace qx {

/// The mix-in of something that is drawn with its hue, saturation, brightness and contrast
/// changed, in that order. It keeps the one matrix that does all four.
class HsvProtocol {
public:
    virtual ~HsvProtocol() = default;

    /// In degrees.
    float getHue() const { return hue_.value; }
    void setHue(float degrees) { change(hue_, degrees); }
    float getSaturation() const { return saturation_.value; }
    void setSaturation(float saturation) { change(saturation_, saturation); }
    float getBrightness() const { return brightness_.value; }
    void setBrightness(float brightness) { change(brightness_, brightness); }
    float getContrast() const { return contrast_.value; }
    void setContrast(float contrast) { change(contrast_, contrast); }

    /// As of the last `updateMatrix`.
    const engine::Matrix& getHsvMatrix() const { return combined_; }
    /// Works the matrix out again if a value has changed, and says whether it did.
    virtual bool updateMatrix();

private:
    struct Adjustment {
        float value;
        engine::Matrix (*createMatrix)(float value);
        engine::Matrix matrix{};
        bool dirty = true;
    };

    void change(Adjustment& adjustment, float value);

    Adjustment hue_{0, createHueMatrix};
    Adjustment saturation_{1, createSaturationMatrix};
    Adjustment brightness_{0, createBrightnessMatrix};
    Adjustment contrast_{1, createContrastMatrix};
    engine::Matrix combined_;
    bool dirty_ = true;
};

} // namespace qx
