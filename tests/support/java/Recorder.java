package support;

import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;
import java.util.TreeMap;

/** What the methods of the recording classes call. The notes and the answers are kept by Recorder.cpp. */
public final class Recorder {
    /** The verb, then the texts of the answer; empty when the test has set none. */
    private final String[] response;

    private Recorder(String[] response) {
        this.response = response;
    }

    private static native String[] record(String method, String[] arguments);

    /** Lets Java find the natives in the test's executable. */
    public static void connect() {
        System.loadLibrary("blockyard");
    }

    public static Recorder call(String method, Object[] arguments) {
        String[] texts = new String[arguments.length];
        for (int index = 0; index < texts.length; index++) {
            texts[index] = describe(arguments[index]);
        }
        String[] response = record(method, texts);
        if (response.length > 0 && response[0].equals("throw")) {
            throw new IllegalStateException(method);
        }
        return new Recorder(response);
    }

    private static String describe(Object value) {
        if (value instanceof Map<?, ?> map) {
            return new TreeMap<Object, Object>(map).toString();
        }
        return value instanceof Object[] array ? Arrays.toString(array) : String.valueOf(value);
    }

    public String asString() {
        return response.length > 1 ? response[1] : null;
    }

    public boolean asBoolean() {
        return Boolean.parseBoolean(asString());
    }

    public long asLong() {
        return response.length > 1 ? Long.parseLong(response[1]) : 0;
    }

    public int asInt() {
        return (int) asLong();
    }

    public double asDouble() {
        return response.length > 1 ? Double.parseDouble(response[1]) : 0;
    }

    public float asFloat() {
        return (float) asDouble();
    }

    public HashMap<String, String> asHashMap() {
        if (response.length == 0) {
            return null;
        }
        HashMap<String, String> map = new HashMap<>();
        for (int index = 1; index + 1 < response.length; index += 2) {
            map.put(response[index], response[index + 1]);
        }
        return map;
    }

    /** The app context of the recording classes. */
    public static Object context() {
        return new Recorder(new String[0]);
    }

    public ClassLoader getClassLoader() {
        return Recorder.class.getClassLoader();
    }
}
