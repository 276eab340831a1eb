package com.torvixer;

/** The library's entries for the GL thread. */
final class TorvixerRenderer {
    static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;

    static native void nativeInit(int width, int height);
    static native double nativeFrame();
    static native void nativeTouch(int phase, int id, float x, float y);
    static native void nativeTilt(float x);
    static native void nativeType(String text);
    static native void nativeDeleteBackward();
    static native boolean nativeWantsKeyboard();
    static native boolean nativeKeepsAwake();
    static native void nativePause();
    static native void nativeResume();
    static native void nativeQuit();
}
