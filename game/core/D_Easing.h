#pragma once
// D_Easing: easing curves for animation code. Each maps a progress k (normally 0 to 1) to an
// eased value, 0 at 0 and 1 at 1 unless a family says otherwise, in single precision
// (pi is 3.1415927). Every family has In (slow start), Out (slow end) and InOut (both).
//   Elastic.InOut has no exact end points: its values at 0 and 1 are only close to 0 and 1.
//   Back overshoots (Back.Out(0.5) is above 1); Back.InOut uses 2.70158 as its overshoot.

struct D_Easing {
    static float Linear(float k) { return k; }

    struct Quadratic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
        // The quadratic Bezier through 0, c and 1.
        static float Bezier(float k, float c);
    };
    struct Cubic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Quartic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Quintic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Sinusoidal {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Exponential {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Circular {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    // Period 0.4, phase offset 0.1.
    struct Elastic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Back {
        static constexpr float s = 1.70158F;
        static constexpr float s2 = 2.70158F;
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Bounce {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };

    static constexpr float PI = 3.1415927F;
};
