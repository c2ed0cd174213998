/*
 * Tests MouseDevice, which keeps the last pointer position plus a held flag and a pending press
 * for each button. Moves and button events both update the position. WasPressed accepts a raw
 * button number or a MouseButton and clears the press it returns. In these cases button 1 reads as
 * MouseButton::Left and button 3 as MouseButton::Right.
 */
#include <gtest/gtest.h>

#include "mojo/input/mouse.h"

namespace {

using mojo::MouseButton;
using mojo::MouseDevice;

TEST(Mouse, PositionFollowsMovesAndButtonEvents) {
    MouseDevice mouse;
    EXPECT_EQ(mouse.GetX(), 0);
    EXPECT_EQ(mouse.GetY(), 0);
    mouse.OnMove(120, 45);
    EXPECT_EQ(mouse.GetX(), 120);
    EXPECT_EQ(mouse.GetY(), 45);
    // Button events carry coordinates, and these replace the position just as a move does.
    mouse.OnButtonDown(1, 400, 300);
    EXPECT_EQ(mouse.GetX(), 400);
    EXPECT_EQ(mouse.GetY(), 300);
    // A negative x is stored as given; it is not clamped to zero.
    mouse.OnButtonUp(1, -3, 610);
    EXPECT_EQ(mouse.GetX(), -3);
    EXPECT_EQ(mouse.GetY(), 610);
}

TEST(Mouse, ClickStaysPendingUntilAskedThenClears) {
    MouseDevice mouse;
    mouse.OnButtonDown(1, 10, 10);
    mouse.OnButtonUp(1, 10, 10);
    // Only button 1 went down, so Right has nothing pending.
    EXPECT_FALSE(mouse.WasPressed(MouseButton::Right));
    EXPECT_TRUE(mouse.WasPressed(1));
    EXPECT_FALSE(mouse.WasPressed(1));
    // The right button has its own pending press.
    mouse.OnButtonDown(3, 0, 0);
    EXPECT_FALSE(mouse.WasPressed(MouseButton::Left));
    EXPECT_TRUE(mouse.WasPressed(MouseButton::Right));
}

TEST(Mouse, SecondDownWithoutUpIsNoPress) {
    MouseDevice mouse;
    mouse.OnButtonDown(1, 0, 0);
    EXPECT_TRUE(mouse.WasPressed(1));
    mouse.OnButtonDown(1, 0, 0);
    EXPECT_FALSE(mouse.WasPressed(1));
    // A second down without an up consumed nothing, and the button stays held.
    EXPECT_TRUE(mouse.IsDown(MouseButton::Left));
    mouse.OnButtonUp(1, 0, 0);
    EXPECT_FALSE(mouse.IsDown(MouseButton::Left));
    mouse.OnButtonDown(1, 0, 0);
    EXPECT_TRUE(mouse.WasPressed(1));
}

TEST(Mouse, OutOfRangeButtonsAreIgnored) {
    MouseDevice mouse;
    // Buttons below zero and from 8 upward are outside the tracked range.
    for (int button : {-1, 8, 255, 1 << 30}) {
        mouse.OnButtonDown(button, 5, 6);
        mouse.OnButtonUp(button, 5, 6);
        EXPECT_FALSE(mouse.WasPressed(button)) << button;
        EXPECT_FALSE(mouse.IsDown(static_cast<MouseButton>(button))) << button;
    }
    // The position still follows the coordinates of ignored button events.
    EXPECT_EQ(mouse.GetX(), 5);
}

TEST(Mouse, ResetForgetsButtonsAndPosition) {
    MouseDevice mouse;
    mouse.OnButtonDown(1, 50, 60);
    mouse.Reset();
    EXPECT_FALSE(mouse.WasPressed(1));
    EXPECT_FALSE(mouse.IsDown(MouseButton::Left));
    // Reset puts the position back to its starting 0.
    EXPECT_EQ(mouse.GetX(), 0);
}

}  // namespace
