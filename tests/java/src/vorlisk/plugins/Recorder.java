package vorlisk.plugins;

import java.util.Arrays;

/** The base of the test plugins: it prints each call, and keeps the last for a test to ask. */
abstract class Recorder {
    private String lastCall = "";

    protected void record(Object... arguments) {
        lastCall = new Throwable().getStackTrace()[1].getMethodName() + Arrays.toString(arguments);
        System.out.println(lastCall);
    }

    public String getLastCall() {
        return lastCall;
    }
}
