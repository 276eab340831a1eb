package com.torvixer;

/** Stands in for the phone: see TestDevice.cpp. */
final class TestDevice {
    static native boolean openSurface(int width, int height);
    static native void loseContext();
    static native void closeSurface();
    /** 0 for a black frame. */
    static native long pictureChecksum(int width, int height);
    /** As the C library sees it. */
    static native char decimalPoint();
    static native void makeTheFourCalls();
    static native void callFromANativeThread();
}
