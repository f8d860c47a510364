#pragma once

#include <vector>

namespace veyra {

/// One reading of the device's accelerometer: the acceleration along each axis, in g, and when it was taken.
struct AccelerometerReading {
    double accelerationX = 0;
    double accelerationY = 0;
    double accelerationZ = 0;
    double timestamp = 0;
};

/// A screen that follows the device's tilt.
class IAceListener {
public:
    virtual ~IAceListener() = default;
    virtual void onAccelerometerUpdate(const AccelerometerReading& reading) = 0;
};

/// The listeners that a reading goes to, in the order they joined. The client does not subscribe to the device's
/// accelerometer, so no reading comes yet.
std::vector<IAceListener*>& aceCallClass();
/// Takes a listener out of the list, which a listener does before it goes.
void leaveAceCallClass(const IAceListener* listener);

/// Passes one reading to every listener, in list order. One that leaves meanwhile hears no more.
void passAccelerometerReading(const AccelerometerReading& reading);

}
