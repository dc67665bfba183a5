package blockyard.host;

import java.util.HashMap;

/** The results that the social and share stand-ins report. */
public final class Results {
    private Results() {}

    public static HashMap<String, String> unsupported() {
        HashMap<String, String> result = new HashMap<>();
        result.put("retCode", "-1");
        result.put("reason", "Not available on a desktop");
        return result;
    }
}
