#pragma once

#include "ui/core/DesignSpace.h"

namespace veyra {

/// Makes a display class speak design units: its position, pivot and size are converted as they are set and read.
/// Matrices, bounds, hit tests and touch positions stay in device pixels.
template <class Base>
class InDesignUnits : public Base {
public:
    using Base::Base;

    double x() const override { return toUnits(Base::x()); }
    double y() const override { return toUnits(Base::y()); }
    void setX(double x) override { Base::setX(toPixels(x)); }
    void setY(double y) override { Base::setY(toPixels(y)); }
    double pivotX() const override { return toUnits(Base::pivotX()); }
    double pivotY() const override { return toUnits(Base::pivotY()); }
    void setPivotX(double x) override { Base::setPivotX(toPixels(x)); }
    void setPivotY(double y) override { Base::setPivotY(toPixels(y)); }
    double width() const override { return toUnits(Base::width()); }
    double height() const override { return toUnits(Base::height()); }
};

}
