#include "model/MissionModel.h"

#include <gtest/gtest.h>

namespace norvik {
TEST(MissionModel, NewMissionHasThePlayerGroup)
{
    MissionModel model;
    NewMission(model);
    ASSERT_EQ(model.MissionFGs.size(), 1u);
    EXPECT_EQ(model.MissionFGs[0].PlrPos, 1);
}
} // namespace norvik
