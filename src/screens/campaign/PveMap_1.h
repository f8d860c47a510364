#pragma once

#include "screens/campaign/BaseMap.h"

namespace veyra {

class BoneContainer;

/// The map with a moving sea, and a ship that crosses it once in the campaign.
class PveMap_1 : public BaseMap {
public:
    /// The ship has reached its far berth.
    static constexpr EventType<> Event_stopShip{"Event_stopShip"};

    explicit PveMap_1(WeatherChances weather);

    /// Sails to the far berth, with the page moved to follow, and lies there at once. While the map loads, the last of
    /// these requests waits for it.
    void moveShip() { setCourse(Course::Sailing); }
    void stopShip() { setCourse(Course::FarBerth); }

private:
    enum class Course { NearBerth, Sailing, FarBerth };

    void layOut() override;
    /// A ship already drawn stops before it goes with the map.
    void onRelease() override;
    void setCourse(Course course);
    /// The page of sites, in which the map lies as the ground of its container: it moves with the ship.
    DisplayObject* sitePage() const;
    void movePage();

    Ref<BoneContainer> ship_;
    Course course_ = Course::NearBerth;
};

}
